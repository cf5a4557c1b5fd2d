// The granny's fields, the methods delayed calls and animation events reach by name, her
// level-start choice, her patrol and her player-contact destination change.

#include "player/GrannyAI.h"

#include "core/MyUtils.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(GrannyAI)

namespace {
// The target and destination are statics that outlive a granny, so they are cleared through this
// registration.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("GrannyAI", [] { GrannyAI::Reset(); });
}

void GrannyAI::Reset() {
    current_target = 0;
    CURRENT_DESTINATION = nullptr;
}

void GrannyAI::BindMethods(wm::MethodTable& t) {
    // A call by name carries one argument, so the television choice is fixed to false here. An
    // argument that does not convert to int returns false and changes nothing.
    t.AddRaw("SelectStateAndTarget", [](wm::Component* c, const wm::Arg& arg) {
        int state = 0;
        if (!wm::MethodTable::Convert(arg, state)) return false;
        static_cast<GrannyAI*>(c)->SelectStateAndTarget(state, false);
        return true;
    });
    t.Add("SitDownGranny", &GrannyAI::SitDownGranny);
    t.Add("StandUpGranny", &GrannyAI::StandUpGranny);
    t.Add("WalkAgain", &GrannyAI::WalkAgain);
    t.Add("PlayGrannyWalk", &GrannyAI::PlayGrannyWalk);
    t.Add("StartWalking", &GrannyAI::StartWalking);
    t.Add("ChangeDestination", &GrannyAI::ChangeDestination);
    t.Add("SetCollider", &GrannyAI::SetCollider);
    t.Add("StopWalkanim", &GrannyAI::StopWalkanim);
    t.Add("SetDirection", &GrannyAI::SetDirection);
    t.Add("CancelDirection", &GrannyAI::CancelDirection);
    t.Add("SetKidDirection", &GrannyAI::SetKidDirection);
    t.Add("InitVideo", &GrannyAI::InitVideo);
    t.Add("PlayVideo", &GrannyAI::PlayVideo);
    t.Add("StopVideo", &GrannyAI::StopVideo);
}

void GrannyAI::visit(wm::FieldVisitor& v) {
    v.field("paths", paths);
    v.field("sitting_points", sitting_points);
    v.field("sit_durations_of_points", sit_durations_of_points);
    v.field("speed", speed);
    v.field("currentState", currentState);
    v.field("TV_Obj", TV_Obj);
    v.field("videoClip", videoClip);
}

wm::Animator* GrannyAI::Anim() const {
    return GetComponent<wm::Animator>();
}

float GrannyAI::SitDuration(int target) const {
    return target >= 0 && target < static_cast<int>(sit_durations_of_points.size())
               ? sit_durations_of_points[target]
               : 300;
}

// Plan positions 3, 6, 9 …
bool GrannyAI::EveryThirdPlanPosition() {
    const int position = VariableConstants::CURRENT_LEVEL_ID_OF_LP;
    return position != 0 && position % 3 == 0;
}

void GrannyAI::PlaceAt(int target) {
    if (target < 0 || target >= static_cast<int>(sitting_points.size()) || !sitting_points[target])
        return;
    MyUtils::ChangeObjectPositon(*gameObject(), *sitting_points[target]->transform(), true);
}

void GrannyAI::Start() {
    Singleton::Start();
    agent = GetComponent<wm::NavMeshAgent>();
    is_auto_loop = true;
    if (Places() == 0) return;  // a granny with no places stays where the scene put her
    current_target = EveryThirdPlanPosition() ? 1 : MyUtils::GenerateRandomId(0, Places());
    PlaceAt(current_target);
    SitDownGranny();
    if (currentState == MoveState::PATROLLING) Invoke("WalkAgain", SitDuration(current_target));
}

// A patrol position wins over the requested state, except on level 11, which seats her at place 1.
// Otherwise a negative state draws a place at random, and donot_show_tv forces place 1, so state 0
// with it set does not start the television.
void GrannyAI::SelectStateAndTarget(int state, bool donot_show_tv) {
    const bool levelEleven = VariableConstants::current_level_id == 11;
    if (!levelEleven && EveryThirdPlanPosition()) {
        SetState(MoveState::PATROLLING, 1);
        return;
    }
    int target = state >= 0 ? state : MyUtils::GenerateRandomId(0, Places());
    if (levelEleven || donot_show_tv) target = 1;
    if (target == 0) {
        InitVideo();
        PlayVideo();
    } else if (TV_Obj && TV_Obj->activeSelf()) {
        TV_Obj->SetActive(false);
    }
    SetState(MoveState::IDLE, target);
}

void GrannyAI::SetState(MoveState state, int target) {
    currentState = state;
    current_target = target;
    // Wraps a number past the last place: with four places, 5 becomes 1.
    if (Places() > 0 && target >= Places()) current_target = target % Places();
    if (state == MoveState::PATROLLING) {
        Invoke("WalkAgain", SitDuration(current_target));
        return;
    }
    // Disabling the agent also ends a walk in progress: StartWalk quits at its next check, without
    // calling Arrive.
    if (agent) agent->SetEnabled(false);
    SitDownGranny();
    PlaceAt(current_target);
    // WalkAgain ignores a call while she is idle, but a leftover one could start a walk early if
    // she were set patrolling again.
    CancelInvoke("WalkAgain");
}

void GrannyAI::SitDownGranny() {
    if (wm::Animator* a = Anim()) {
        a->SetTrigger("is_sitting");
        a->SetBool("is_sit_idle", true);
    }
}

void GrannyAI::StandUpGranny() {
    if (wm::Animator* a = Anim()) {
        a->SetTrigger("is_standing");
        a->SetBool("is_sit_idle", false);
    }
}

void GrannyAI::WalkAgain() {
    const int n = Places();
    if (!is_auto_loop || currentState != MoveState::PATROLLING || n < 2) return;
    int next = MyUtils::GenerateRandomId(0, n);
    if (current_target >= 0 && current_target < n) {
        // Uniform over the other places, drawn once: among n - 1, stepping over the current one.
        next = MyUtils::GenerateRandomId(0, n - 1);
        // With four places and the current one 1, draws 0, 1 and 2 become places 0, 2 and 3.
        if (next >= current_target) ++next;
    }
    current_target = next;
    // The callback is passed as a copy, so it carries over to the next walk.
    StartWalkAnim(next, on_reach_destination);
}

// Target and callback wait in members because the delayed PlayGrannyWalk takes no arguments. It
// reads them when it fires, so a ChangeDestination in that second redirects the walk.
void GrannyAI::StartWalkAnim(int target, std::function<void()> onWalkingDone) {
    current_target = target;
    on_reach_destination = std::move(onWalkingDone);
    StandUpGranny();
    Invoke("PlayGrannyWalk", kStandUpTime);
}

void GrannyAI::PlayGrannyWalk() {
    PlayGrannyWalkAnim(current_target, on_reach_destination);
}

void GrannyAI::PlayGrannyWalkAnim(int pos_id, std::function<void()> OnReachDestination) {
    if (pos_id < 0 || pos_id >= Places() || !paths[pos_id]) return;
    if (wm::Animator* a = Anim()) a->SetBool("is_walking", true);
    current_target = pos_id;
    CURRENT_DESTINATION = paths[pos_id];
    on_reach_destination = std::move(OnReachDestination);
    if (agent) {
        agent->SetEnabled(true);
        agent->speed = speed;
        // SendAgent skips a point it has already sent, so the memory is cleared to begin each walk
        // with a fresh route.
        sentTo_.reset();
        SendAgent();
    }
    // StartWalk ends at once unless both flags are set, so they precede StartWalking.
    isNavmeshEnabled = true;
    is_walking = true;
    StartWalking();
}

// Sends the agent to the destination when it has moved since it was last sent: sending it
// again to the same point would start its route over and it would never arrive.
void GrannyAI::SendAgent() {
    if (!agent || !agent->isActiveAndEnabled() || !CURRENT_DESTINATION) return;
    const glm::vec3 to = CURRENT_DESTINATION->transform()->position();
    if (sentTo_ && *sentTo_ == to) return;
    agent->SetDestination(to);
    sentTo_ = to;
}

void GrannyAI::StartWalking() {
    StopCoroutine(routine);
    routine = StartCoroutine(StartWalk());
}

wm::Coroutine GrannyAI::StartWalk() {
    for (;;) {
        if (!isNavmeshEnabled || !is_walking || !agent || !agent->isActiveAndEnabled()) co_return;
        // Repeated each step so that she follows a destination that moves.
        SendAgent();
        if (PathComplete()) break;
        co_await wm::WaitForSeconds{kMonitorStep};
    }
    // Cleared before Arrive, whose callback may start another walk: StartWalking would otherwise
    // stop the coroutine it is running in, and clearing afterwards would erase the new id.
    routine = 0;
    Arrive();
}

// The agent goes off before she is moved from the walk destination to the seat of the same number.
// The callback comes last, when she is seated and any next patrol walk is scheduled.
void GrannyAI::Arrive() {
    isNavmeshEnabled = is_walking = false;
    if (agent) agent->SetEnabled(false);
    if (wm::Animator* a = Anim()) a->SetBool("is_walking", false);
    PlaceAt(current_target);
    SitDownGranny();
    if (currentState == MoveState::PATROLLING) Invoke("WalkAgain", SitDuration(current_target));
    if (on_reach_destination) on_reach_destination();
}

// A pending path has no distance to judge yet. The comparison is strict, so the agent needs a
// stopping distance above zero to arrive.
bool GrannyAI::PathComplete() const {
    return agent && !agent->pathPending() && agent->remainingDistance() < agent->stoppingDistance &&
           (!agent->hasPath() || agent->velocity() == glm::vec3(0));
}

void GrannyAI::ChangeDestination() {
    const int n = Places();
    if (n == 0) return;
    int next = MyUtils::GenerateRandomId(0, n);
    // With four places and the current one 3, a draw of 3 becomes 0. With a single place the
    // target stays the same.
    if (next == current_target) next = (next + 1) % n;
    current_target = next;
    CURRENT_DESTINATION = paths[next];
    if (agent && agent->isActiveAndEnabled()) {
        sentTo_.reset();
        SendAgent();
    }
    Invoke("SetCollider", kColliderRestore);
}

void GrannyAI::SetCollider() {
    // The trigger must sit on the fourth child; reordering her children breaks this.
    if (transform()->childCount() <= 3) return;
    if (auto* trigger = transform()->GetChild(3)->GetComponent<wm::Collider>())
        trigger->SetEnabled(true);
}

void GrannyAI::StopWalkanim() {
    if (wm::Animator* a = Anim()) {
        a->SetEnabled(true);
        a->SetBool("is_walking", false);
    }
    // This ends the monitor without Arrive, so she is not seated and the callback does not run.
    if (agent) agent->SetEnabled(false);
}

void GrannyAI::SetDirection() {
    // SetKidDirection acts only while this is set, so she may turn for about one second.
    has_to_change_kid_direction = true;
    Invoke("CancelDirection", 1);
}

void GrannyAI::CancelDirection() {
    has_to_change_kid_direction = false;
}
