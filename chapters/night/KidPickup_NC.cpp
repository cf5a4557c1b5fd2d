/*
 * Drives the kid's walks with a polling coroutine over a navigation agent. PlayKidWalkAnim picks
 * the target, wakes the agent and starts StartWalk, which checks the path every kPollStep until
 * Arrive ends the walk or the player becomes the destination. The destination lives in a shared
 * variable, VariableConstants::CURRENT_DESTINATION, and SendAgent passes it on to the agent. The
 * walking flag and the indices are static, so they belong to the class and not to one object.
 */
#include "chapters/night/KidPickup_NC.h"

#include <glm/gtc/quaternion.hpp>

#include "chapters/hospital/HospitalWalker.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/LookRotation.h"
#include "core/MyUtils.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(KidPickup_NC)

namespace {
using VC = VariableConstants;
// The static walk state outlives any single kid object, so its return to the initial values is
// registered here and not left to a constructor.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("KidPickup_NC", [] { KidPickup_NC::Reset(); });
}  // namespace

void KidPickup_NC::Reset() {
    current_target = current_kid_position_id = 0;
    is_kid_walking = has_to_change_kid_direction = false;
}

void KidPickup_NC::BindMethods(wm::MethodTable& t) {
    t.Add("StopWalkanim", &KidPickup_NC::StopWalkanim);
    t.Add("SetDirection", &KidPickup_NC::SetDirection);
    t.Add("CancelDirection", &KidPickup_NC::CancelDirection);
    t.Add("SetKidDirection", &KidPickup_NC::SetKidDirection);
    t.Add("CompleteIns", &KidPickup_NC::CompleteIns);
}

void KidPickup_NC::visit(wm::FieldVisitor& v) {
    v.field("playerObj", playerObj);
    v.field("kid_positions", kid_positions);
    v.field("kid_nav_targets", kid_nav_targets);
    v.field("agent", agent);
    v.field("id", id);
}

void KidPickup_NC::Start() {
    myTransform = transform();
    GetNavAgent();
}

// Pose 0 is the starting pose. With root motion off the clips do not move the object, which leaves
// its position to the agent and the set poses.
void KidPickup_NC::OnEnable() {
    TakePose(0);
    if (auto* anim = Anim()) anim->applyRootMotion = false;
}

wm::Animator* KidPickup_NC::Anim() const { return GetComponent<wm::Animator>(); }

wm::NavMeshAgent* KidPickup_NC::GetNavAgent() {
    if (!agent) agent = GetComponent<wm::NavMeshAgent>();
    return agent.get();
}

// An index out of range or an empty slot leaves the kid where it is.
void KidPickup_NC::TakePose(int index) {
    if (index < 0 || index >= static_cast<int>(kid_positions.size()) || !kid_positions[static_cast<size_t>(index)]) return;
    MyUtils::ChangeObjectPositon(*gameObject(), *kid_positions[static_cast<size_t>(index)]);
}

void KidPickup_NC::PlayKidWalkAnim(int pos_id, std::function<void()> OnReachDestination) {
    // A bad index or a missing agent returns before any state changes, and the callback is then
    // not called.
    if (pos_id < 0 || pos_id >= static_cast<int>(kid_nav_targets.size()) || !GetNavAgent()) {
        wm::Log::Warning("kid: no walk target " + std::to_string(pos_id));
        return;
    }
    // Pose 0 is taken by OnEnable, so arrival poses are shifted by one: walk target 2 stores 3
    // here, and Arrive takes kid_positions[3].
    current_kid_position_id = pos_id + 1;
    current_target = pos_id;
    VC::CURRENT_DESTINATION = kid_nav_targets[static_cast<size_t>(pos_id)];
    on_reach_destination = std::move(OnReachDestination);
    // Arrive leaves the agent disabled, so it must be enabled again before a destination is sent.
    // Forgetting the last sent point makes SendAgent send even when the new target has the same
    // position as the previous one.
    agent->SetEnabled(true);
    sentTo_.reset();
    SendAgent();
    if (auto* anim = Anim()) anim->SetBool("is_walking", true);
    isNavmeshEnabled = true;
    is_kid_walking = true;
    StartWalking();
}

void KidPickup_NC::StartWalking() {
    // The old loop is stopped first, so two loops never poll the same agent.
    if (routine) StopCoroutine(routine);
    routine = StartCoroutine(StartWalk());
}

bool KidPickup_NC::PathComplete() const {
    const wm::NavMeshAgent* a = agent.get();
    if (!a) return false;
    return HospitalWalker::PathComplete(
        {a->pathPending(), a->remainingDistance(), a->stoppingDistance, a->hasPath(), a->velocity()});
}

wm::Coroutine KidPickup_NC::StartWalk() {
    for (;;) {
        if (!isNavmeshEnabled || !is_kid_walking || !agent || !agent->isActiveAndEnabled()) break;
        SendAgent();
        // While the kid is following, a finished path does not count as an arrival: the
        // destination becomes the player and the loop goes on, with later polls sending the agent
        // after the player's new positions.
        if (PathComplete() && VC::IS_KID_FOLLOWING) {
            auto* refs = NC_ReferenceManager::Instance();
            if (refs && refs->fpsPlayer) {
                VC::CURRENT_DESTINATION = refs->fpsPlayer->transform();
                SendAgent();
            }
        } else if (PathComplete()) {
            Arrive();
            break;
        }
        co_await wm::WaitForSeconds{kPollStep};
    }
    routine = 0;
}

// Sent again only when the destination moved: every new destination starts a path search,
// and a search still pending never reads as a complete path.
void KidPickup_NC::SendAgent() {
    if (!VC::CURRENT_DESTINATION) return;
    const glm::vec3 to = VC::CURRENT_DESTINATION->position();
    if (sentTo_ && *sentTo_ == to) return;
    agent->SetDestination(to);
    sentTo_ = to;
}

void KidPickup_NC::Arrive() {
    // The agent is switched off before the pose is taken, so it no longer steers the object that
    // is being placed. The callback comes last, when the kid already stands in its pose.
    isNavmeshEnabled = false;
    is_kid_walking = false;
    agent->SetEnabled(false);
    if (auto* anim = Anim()) anim->SetBool("is_walking", false);
    TakePose(current_kid_position_id);
    if (on_reach_destination) on_reach_destination();
}

void KidPickup_NC::StopWalkanim() {
    if (auto* anim = Anim()) {
        anim->SetEnabled(true);
        anim->SetBool("is_walking", false);
    }
    if (GetNavAgent()) agent->SetEnabled(false);
}

void KidPickup_NC::SetDirection() {
    // Opens a window of one second in which SetKidDirection has an effect; CancelDirection closes
    // it.
    has_to_change_kid_direction = true;
    Invoke("CancelDirection", 1);
}

void KidPickup_NC::SetKidDirection() {
    if (!has_to_change_kid_direction) return;
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    if (refs->fpsPlayer) {
        glm::vec3 look = refs->fpsPlayer->transform()->position() - transform()->position();
        // Dropping the height difference keeps the kid upright. Each call then covers half of the
        // remaining turn: 80 degrees off becomes 40, then 20.
        look.y = 0;
        transform()->SetRotation(glm::slerp(transform()->rotation(), LookRotation(look), 0.5f));
    }
    if (refs->reset_kid_direction)
        transform()->SetRotation(glm::slerp(transform()->rotation(), refs->kid_current_direction, 0.5f));
}

void KidPickup_NC::CompleteIns() {
    if (auto* manager = NC_LevelManager::Instance()) manager->OnInstructionComplete(-2);
}
