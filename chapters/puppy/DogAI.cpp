/*
 * Drives a navigation agent and an animator from one state, currentDogBehaviour, and one goal,
 * currentTarget. The stage methods set the state, goal, animator flags and speed, while Update
 * polls in ticks and lets NavMeshMover decide what an arrival means in the present state.
 * NavMeshMover acts only with an enabled agent and a target, so an arrival that needs a pause
 * switches the agent off. A delayed WaitForIdle or RunningStage then switches it on again for the
 * next leg.
 */
#include "chapters/puppy/DogAI.h"

#include <glm/geometric.hpp>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(DogAI)

using VC = VariableConstants;

namespace {
constexpr float kWalkSteps = 0.6f, kRunSteps = 0.4f;
}

void DogAI::BindMethods(wm::MethodTable& t) {
    t.Add("WaitForIdle", &DogAI::WaitForIdle);
    t.Add("RunningStage", &DogAI::RunningStage);
    t.Add("EatComplete", &DogAI::EatComplete);
    t.Add("JumpAnimationCompleteEvent", &DogAI::JumpAnimationCompleteEvent);
    t.Add("JumpAnimationCompleteEventWait", &DogAI::JumpAnimationCompleteEventWait);
}

void DogAI::visit(wm::FieldVisitor& v) {
    v.field("currentTarget", currentTarget);
    v.field("isPlayingStepsSound", isPlayingStepsSound);
    v.field("currentDogBehaviour", currentDogBehaviour);
    v.field("dogInjuringStagePos", dogInjuringStagePos);
    v.field("wayPointsParent", wayPointsParent);
    v.field("wayPointCounter", wayPointCounter);
    v.field("runWayTarget", runWayTarget);
    v.field("followingWayPoints", followingWayPoints);
    v.field("animationState", animationState);
    v.field("_aiProcessDelay", _aiProcessDelay);
}

void DogAI::Start() {
    agent = gameObject()->GetComponent<wm::NavMeshAgent>();
    animator = gameObject()->GetComponent<wm::Animator>();
    // Until a stage method enables the agent the dog stays put. Stage methods called before Start
    // find agent and animator null and skip those parts.
    if (agent) agent->SetEnabled(false);
    // The positions are copied because RoamingTarget reuses the first child as a movable marker,
    // after which that child's transform no longer tells where waypoint 0 was.
    wayPointsList.clear();
    if (!wayPointsParent) return;
    auto* parent = wayPointsParent->transform();
    for (int i = 0; i < parent->childCount(); ++i) wayPointsList.push_back(parent->GetChild(i)->position());
}

void DogAI::Update() {
    _timer += wm::Time::deltaTime();
    // The remainder is dropped at each tick. With a delay of 0.05 s and frames of 0.02 s the timer
    // reads 0.02, 0.04, 0.06, so a tick comes every third frame.
    if (_timer <= _aiProcessDelay) return;
    _timer = 0;
    NavMeshMover();
    auto* sounds = SoundsManager_Puppy::Instance();
    // The step sound follows the animator's flags rather than the agent's speed.
    // isPlayingStepsSound remembers the last state, so start and stop are requested only on a
    // change.
    const bool moving = animator && (animator->GetBool("running") || animator->GetBool("walk"));
    if (moving && !isPlayingStepsSound) {
        if (sounds) sounds->PlayPuppyFootsSound();
        isPlayingStepsSound = true;
    } else if (!moving && isPlayingStepsSound) {
        if (sounds) sounds->StopPuppyFootsSound();
        isPlayingStepsSound = false;
    }
}

void DogAI::SetBool(const char* name, bool value) {
    if (animator) animator->SetBool(name, value);
}

void DogAI::Walk(float stepInterval, float speed) {
    VC::Puppy_Steps_Counter = stepInterval;
    if (agent) {
        agent->speed = speed;
        agent->SetEnabled(true);
    }
}

void DogAI::NextWaypoint() {
    // Three waypoints give 0, 1, 2, 0. With an empty list the counter goes straight back to 0, and
    // callers still check the list before indexing it.
    ++wayPointCounter;
    if (wayPointCounter >= static_cast<int>(wayPointsList.size())) wayPointCounter = 0;
}

void DogAI::FacePlayer() {
    auto* refs = DogLevelManager::Refs();
    if (!refs || !refs->player) return;
    glm::vec3 at = refs->player->transform()->position();
    // Taking the dog's own height keeps the turn level, so the dog does not tilt up towards the
    // player.
    at.y = transform()->position().y;
    transform()->LookAt(at);
}

// The first child serves as a marker that is moved from waypoint to waypoint, which lets
// currentTarget stay the same object while roaming. Null without children, and then NavMeshMover
// does nothing.
wm::GameObject* DogAI::RoamingTarget() {
    if (!wayPointsParent || wayPointsParent->transform()->childCount() == 0) return nullptr;
    auto* target = wayPointsParent->transform()->GetChild(0)->gameObject();
    if (!wayPointsList.empty()) target->transform()->SetPosition(wayPointsList[0]);
    return target;
}

void DogAI::NavMeshMover() {
    if (!agent || !agent->enabled() || !currentTarget) return;
    // Set again on each tick, so a target that moves, such as the player or the marker, is still
    // followed.
    agent->SetDestination(currentTarget->transform()->position());
    // The distance is not trusted while a path is still being computed, and the next test also
    // waits until a dog with a path has come to rest.
    if (agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance) return;
    if (agent->hasPath() && glm::length(agent->velocity()) != 0) return;
    switch (currentDogBehaviour) {
    case DogBehaviour::eat:
        EatFood();
        agent->SetEnabled(false);
        // With no target and the agent off, this arrival cannot be handled a second time.
        currentTarget = nullptr;
        break;
    // The dog howls at the player for three seconds with root motion off, then RunningStage turns
    // it back on and picks the target for the advanced counter.
    case DogBehaviour::follow:
        NextWaypoint();
        agent->SetEnabled(false);
        SetBool("running", false);
        SetBool("howling", true);
        if (animator) animator->applyRootMotion = false;
        FacePlayer();
        Invoke("RunningStage", 3);
        break;
    // No pause here: the marker jumps to the next waypoint, the agent stays enabled and the next
    // tick sends it there.
    case DogBehaviour::AfterPop:
        NextWaypoint();
        if (!wayPointsList.empty())
            currentTarget->transform()->SetPosition(wayPointsList[static_cast<size_t>(wayPointCounter)]);
        break;
    case DogBehaviour::idle:
        NextWaypoint();
        // One of the listed animator flags is raised at random. WaitForIdle lowers the whole list,
        // so the choice need not be remembered.
        if (!animationState.empty())
            SetBool(animationState[static_cast<size_t>(wm::Random::Range(0, static_cast<int>(animationState.size())))].c_str(), true);
        SetBool("walk", false);
        agent->SetEnabled(false);
        Invoke("WaitForIdle", 3);
        break;
    // States such as injure, doingbad and boneChasing have no arrival action, and the agent is
    // left as it is.
    default:
        break;
    }
}

void DogAI::Idle() {
    currentDogBehaviour = DogBehaviour::idle;
    wayPointCounter = 0;
    currentTarget = RoamingTarget();
    SetBool("walk", true);
    Walk(kWalkSteps, 0.2f);
}

void DogAI::WaitForIdle() {
    // The marker moves only now, after the pause, to the waypoint that NavMeshMover chose on
    // arrival.
    if (currentTarget && wayPointCounter >= 0 && wayPointCounter < static_cast<int>(wayPointsList.size()))
        currentTarget->transform()->SetPosition(wayPointsList[static_cast<size_t>(wayPointCounter)]);
    for (const std::string& name : animationState) SetBool(name.c_str(), false);
    SetBool("walk", true);
    VC::Puppy_Steps_Counter = kWalkSteps;
    if (agent) agent->SetEnabled(true);
}

void DogAI::AfterPoopStage() {
    currentDogBehaviour = DogBehaviour::AfterPop;
    wayPointCounter = 0;
    currentTarget = RoamingTarget();
    // Neither walk nor running is raised here, so this stage does not start the step sound by
    // itself.
    SetBool("afterPoop", true);
    if (agent) {
        agent->SetEnabled(true);
        agent->speed = 0.2f;
    }
}

void DogAI::InjuringStage() {
    transform()->SetPosition(dogInjuringStagePos);
    currentDogBehaviour = DogBehaviour::injure;
    SetBool("injure", true);
}

void DogAI::FollowForBone() {
    currentDogBehaviour = DogBehaviour::follow;
    SetBool("sleep", true);
    wayPointCounter = 0;
    // The two seconds leave time for the sleep flag to act before the run to the first following
    // waypoint.
    Invoke("RunningStage", 2);
}

void DogAI::RunningStage() {
    if (animator) animator->applyRootMotion = true;
    SetBool("howling", false);
    SetBool("running", true);
    if (agent) agent->stoppingDistance = 0.5f;
    auto* refs = DogLevelManager::Refs();
    // The counter wraps at the number of roaming waypoints, not of following ones. With five
    // roaming and three following, counters 0 to 2 use the list, 3 and 4 lead to the player, and
    // then it starts over.
    if (wayPointCounter >= 0 && wayPointCounter < static_cast<int>(followingWayPoints.size()))
        currentTarget = followingWayPoints[static_cast<size_t>(wayPointCounter)];
    else
        currentTarget = refs ? refs->player : nullptr;
    Walk(kRunSteps, 0.15f);
}

void DogAI::SetCabinStage() {
    transform()->SetPosition({-1.474f, 0.848f, -32.14f});
    transform()->SetEulerAngles({0, 35, 0});
    currentDogBehaviour = DogBehaviour::doingbad;
    SetBool("cloth", true);
    if (agent) agent->SetEnabled(false);
    // Root motion is off so the animation does not carry the dog away from the position just set.
    if (animator) animator->applyRootMotion = false;
}

void DogAI::JumpAnimation() {
    FacePlayer();
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlaySoundAtpostion(transform(), sounds->dog_bark, 0.6f, false);
    SetBool("jump", true);
}

void DogAI::JumpAnimationCompleteEvent() {
    // The body is added only if there is none. It stays for one second, until
    // JumpAnimationCompleteEventWait removes it.
    if (!gameObject()->GetComponent<wm::Rigidbody>()) gameObject()->AddComponent<wm::Rigidbody>();
    if (auto* box = gameObject()->GetComponent<wm::BoxCollider>()) box->SetEnabled(true);
    Invoke("JumpAnimationCompleteEventWait", 1);
}

void DogAI::JumpAnimationCompleteEventWait() {
    // Removed before the dog is repositioned and the agent starts, so physics and navigation do
    // not both move the transform.
    if (auto* body = gameObject()->GetComponent<wm::Rigidbody>()) wm::World::DestroyImmediate(body);
    transform()->SetPosition({-1.182f, 0.196f, -27.52f});
    // The behaviour is left unchanged: after SetCabinStage it is still doingbad, so reaching this
    // target triggers nothing.
    currentTarget = runWayTarget;
    SetBool("running", true);
    Walk(kRunSteps, 0.4f);
    if (auto* refs = DogLevelManager::Refs()) {
        SetShown(refs->touchTrackPad, true);
        SetShown(refs->playerJoyStick, true);
    }
    if (animator) animator->applyRootMotion = true;
}

void DogAI::BoneChasing(wm::GameObject* bonePos) {
    currentDogBehaviour = DogBehaviour::boneChasing;
    SetBool("running", true);
    VC::Puppy_Steps_Counter = kRunSteps;
    auto* refs = DogLevelManager::Refs();
    if (auto* sounds = SoundsManager_Puppy::Instance(); sounds && refs && refs->player)
        sounds->PlaySoundAtpostion(refs->player->transform(), sounds->dog_bark, 0.6f, false);
    currentTarget = bonePos;
    Walk(kRunSteps, 0.4f);
}

void DogAI::AssignTarget(wm::GameObject* target, int id) {
    // An id other than 1 leaves the target, the state and the animation untouched.
    if (id != 1) return;
    currentTarget = target;
    SetBool("walk", true);
    // Passing the agent's own speed back keeps it; only the step interval and the enabled state
    // change. The agent must be enabled before the destination is set below.
    Walk(kWalkSteps, agent ? agent->speed : 0);
    if (agent && target) agent->SetDestination(target->transform()->position());
    currentDogBehaviour = DogBehaviour::eat;
}

void DogAI::EatFood() {
    SetBool("eat", true);
    Invoke("EatComplete", 3);
}

void DogAI::EatComplete() {
    if (auto* dog = Dog()) dog->isDogCompleteEat = true;
}

void DogAI::DisableDogAnim() {
    if (animator) animator->SetEnabled(false);
    // The stop flag is touched only on an enabled agent. The target and state are kept, so
    // EnableDogAnim resumes the same leg.
    if (agent && agent->enabled()) agent->SetIsStopped(true);
}

void DogAI::EnableDogAnim() {
    if (animator) animator->SetEnabled(true);
    if (agent && agent->enabled()) agent->SetIsStopped(false);
}
