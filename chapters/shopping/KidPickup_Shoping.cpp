/*
 * Runs a kid's walk and what he does when used. StartWalking keeps a single coroutine, which sets
 * the agent's goal on each poll and calls Arrive once PathComplete holds. Arrive clears the
 * walking flags and places the controller's active kid by level. Use, again by level, closes the
 * step at once, leaves it to a delayed CompleteIns or leaves it open. The walking flag, the active
 * kid and the hand state live in the controller, shared with other pickups.
 */
#include "chapters/shopping/KidPickup_Shoping.h"

#include "chapters/hospital/HospitalWalker.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/DialogUtils.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/coroutine/Coroutine.h"

WM_REGISTER_COMPONENT(KidPickup_Shoping)

namespace {
using VC = VariableConstants;
constexpr int kEatingText = 3;
constexpr float kEating = 2;  // the step closes while he eats
constexpr const char* kPositionNames[] = {"position_1", "position_2", "position_3", "position_4", "position_5",
                                          "position_6"};
constexpr const char* kRotationNames[] = {"rotation_1", "rotation_2", "rotation_3", "rotation_4", "rotation_5",
                                          "rotation_6"};
constexpr const char* kScaleNames[] = {"scale_1", "scale_2", "scale_3", "scale_4", "scale_5", "scale_6"};
}  // namespace

void KidPickup_Shoping::BindMethods(wm::MethodTable& t) {
    t.Add("StartWalking", &KidPickup_Shoping::StartWalking);
    t.Add("CompleteIns", &KidPickup_Shoping::CompleteIns);
}

void KidPickup_Shoping::visit(wm::FieldVisitor& v) {
    ShopingPickup::visit(v);
    for (size_t i = 0; i < kPoses; ++i) {
        v.field(kPositionNames[i], positions[i]);
        v.field(kRotationNames[i], rotations[i]);
        v.field(kScaleNames[i], scales[i]);
    }
    v.field("target1", target1);
    v.field("target2", target2);
    v.field("target3", target3);
    v.field("target4", target4);
    v.field("agent", agent);
    v.field("isNavmeshEnabled", isNavmeshEnabled);
}

void KidPickup_Shoping::Start() { GetNavAgent(); }

wm::NavMeshAgent* KidPickup_Shoping::GetNavAgent() {
    if (!agent) agent = GetComponent<wm::NavMeshAgent>();
    return agent.get();
}

void KidPickup_Shoping::StartWalking() {
    // The old loop is stopped first, so that two loops do not steer the same agent.
    StopCoroutine(routine);
    routine = StartCoroutine(StartWalk());
}

void KidPickup_Shoping::CompleteIns() {
    if (auto* c = ReferenceManager_Shoping::Instance()) c->OnInstructionComplete();
}

bool KidPickup_Shoping::PathComplete() const {
    const wm::NavMeshAgent* a = agent.get();
    return a && HospitalWalker::PathComplete(
                    {a->pathPending(), a->remainingDistance(), a->stoppingDistance, a->hasPath(), a->velocity()});
}

void KidPickup_Shoping::PlaceAt(int pose) const {
    // Pose numbers must stay within 1 to 6: pose 4 reads index 3.
    const auto i = static_cast<size_t>(pose - 1);
    ReferenceManager_Shoping::MoveObjectToOtherPosition(gameObject(), positions[i], rotations[i], scales[i]);
}

wm::Coroutine KidPickup_Shoping::StartWalk() {
    for (;;) {
        auto* c = ReferenceManager_Shoping::Instance();
        // A condition that fails on one poll ends the walk for good; it resumes only through a new
        // StartWalking.
        if (!c || !isNavmeshEnabled || !c->is_kid_walking || !GetNavAgent() || !agent->isActiveAndEnabled()) break;
        if (VC::CURRENT_DESTINATION) agent->SetDestination(VC::CURRENT_DESTINATION->position());
        if (PathComplete()) {
            Arrive(*c);
            break;
        }
        co_await wm::WaitForSeconds{kPollStep};
    }
    routine = 0;
}

void KidPickup_Shoping::Arrive(ReferenceManager_Shoping& c) {
    isNavmeshEnabled = false;
    c.is_kid_walking = false;
    // The flags are already cleared here, so with no active kid the walk still ends, just without
    // a pose.
    if (!c.active_kid || !c.active_kid->activeInHierarchy()) return;
    auto* kid = c.active_kid->GetComponent<KidPickup_Shoping>();
    if (auto* animator = c.active_kid->GetComponent<wm::Animator>()) animator->SetBool("is_walking", false);
    if (kid && kid->GetNavAgent()) kid->agent->SetEnabled(false);
    if (!kid) return;
    const int level = ReferenceManager_Shoping::currentLevel;
    // isPlayerReachedAtHome is read and reset in one go, but only in these three levels and the
    // drive home: the first arrival after it is set takes pose 4, the next one falls through to
    // the rules below.
    const bool followsTheMother = level == VC::LEVEL_MARKET_KEY_CAR_TO_MARKET || level == VC::LEVEL_MARKET_BUY_BOOK ||
                                  level == VC::LEVEL_MARKET_BUY_ICE_CREAM;
    // After the drive home his walk ends in the house, not by the car he left.
    if ((followsTheMother || level == VC::LEVEL_MARKET_BAGS_CAR_HOME) && std::exchange(c.isPlayerReachedAtHome, false))
        return kid->PlaceAt(4);
    if (!followsTheMother) return kid->PlaceAt(2);
    // At the key level he takes pose 2 only with the key shown in the hand; without it he stays
    // where he stopped. The book and ice cream levels give pose 2 either way.
    const bool keyInHand = c.key_hand && c.key_hand->activeSelf();
    if (keyInHand || level != VC::LEVEL_MARKET_KEY_CAR_TO_MARKET) kid->PlaceAt(2);
}

bool KidPickup_Shoping::Use(ReferenceManager_Shoping& c) {
    const int level = ReferenceManager_Shoping::currentLevel;
    if (level == VC::LEVEL_MARKET_BUY_ICE_CREAM) {
        c.has_hand_item = true;
        c.hand_item = gameObject();
        Show(c.icecream_kid_hand, true);
        Show(c.icecream_hand, false);
        DialogUtils::SetMessage(kEatingText);
        if (auto* animator = GetComponent<wm::Animator>()) animator->SetTrigger("is_eating");
        Invoke("CompleteIns", kEating);
        // False here, because CompleteIns closes the step two seconds later.
        return false;
    }
    const bool givesTheCube = level == VC::LEVEL_MARKET_BLANKET_PURSE_CARD;
    if (givesTheCube) {
        c.has_hand_item = true;
        c.hand_item = gameObject();
        Show(c.rubic_cube_hand, false);
    }
    c.PlayKidSleepAnim();
    c.PlayKidSound();
    // Outside the cube level he dozes off but the step stays open.
    return givesTheCube;
}
