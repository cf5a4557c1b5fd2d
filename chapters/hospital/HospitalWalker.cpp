/*
 * Walks an actor to its destination with a polling coroutine. StartWalking takes the target and
 * starts the loop; each pass sends the agent if the target moved, tests for arrival and then lets
 * the subclass's Arrive decide whether to go on. The loop also ends when isNavmeshEnabled or
 * is_walking is cleared, so isNavmeshEnabled must be set before StartWalking. Turning the kid is
 * independent of the walk and runs from SetKidDirection.
 */
#include "chapters/hospital/HospitalWalker.h"

#include <glm/gtc/quaternion.hpp>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "core/LookRotation.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void HospitalWalker::BindMethods(wm::MethodTable& t) {
    t.Add("StartWalking", &HospitalWalker::StartWalking);
    t.Add("CancelDirection", &HospitalWalker::CancelDirection);
}

void HospitalWalker::visit(wm::FieldVisitor& v) {
    v.field("agent", agent);
    v.field("isNavmeshEnabled", isNavmeshEnabled);
    v.field("id", id);
    v.field("has_to_change_kid_direction", has_to_change_kid_direction);
}

void HospitalWalker::Awake() { myTransform = transform(); }

bool HospitalWalker::PathComplete(const AgentReading& a) {
    // The comparison is strict: with a stopping distance of 0.5, 0.4 remaining passes and 0.5 does
    // not.
    if (a.pending || !(a.remaining < a.stopping)) return false;
    return !a.hasPath || (a.velocity.x * a.velocity.x + a.velocity.y * a.velocity.y + a.velocity.z * a.velocity.z) == 0;
}

bool HospitalWalker::PathComplete() const {
    const wm::NavMeshAgent* a = agent.get();
    if (!a) return false;
    return PathComplete({a->pathPending(), a->remainingDistance(), a->stoppingDistance, a->hasPath(), a->velocity()});
}

wm::NavMeshAgent* HospitalWalker::GetNavAgent() {
    if (!agent) agent = GetComponent<wm::NavMeshAgent>();
    return agent.get();
}

void HospitalWalker::StartWalking() {
    // With no shared destination set, the actor keeps the one it had.
    if (VariableConstants::CURRENT_DESTINATION) destination = VariableConstants::CURRENT_DESTINATION;
    is_walking = true;
    // Forgetting the last point makes the new walk send the agent even to the same place.
    sentTo_.reset();
    StopCoroutine(routine);
    routine = StartCoroutine(StartWalk());
}

wm::Coroutine HospitalWalker::StartWalk() {
    for (;;) {
        // Tested on each pass, so EndWalk or a disabled agent stops the loop at the next poll.
        if (!isNavmeshEnabled || !is_walking || !GetNavAgent() || !agent->isActiveAndEnabled()) break;
        SendAgent();
        if (!PathComplete()) {
            co_await wm::WaitForSeconds{kPollStep};
            continue;
        }
        if (!Arrive()) break;
        // Needed when Arrive walks on: without the wait the loop would spin without yielding while
        // the actor stands at its target.
        co_await wm::WaitForSeconds{kPollStep};
    }
    routine = 0;
}

// Sent again only when the destination moved: a new destination starts a new path search.
void HospitalWalker::SendAgent() {
    if (!destination) return;
    const glm::vec3 to = destination->position();
    if (sentTo_ && *sentTo_ == to) return;
    agent->SetDestination(to);
    sentTo_ = to;
}

void HospitalWalker::EndWalk(bool stopAgent) {
    isNavmeshEnabled = is_walking = false;
    // With false just the flags drop; the agent and the animation stay as they are.
    if (!stopAgent) return;
    if (agent) agent->SetEnabled(false);
    if (wm::Animator* a = Anim()) a->SetBool("is_walking", false);
}

wm::Animator* HospitalWalker::Anim() const { return GetComponent<wm::Animator>(); }

ReferenceManager_Hospital* HospitalWalker::Controller() { return ReferenceManager_Hospital::Instance(); }

void HospitalWalker::SetDirection() {
    has_to_change_kid_direction = true;
    // The turn toward the player lasts one second unless SetDirection is called again.
    Invoke("CancelDirection", 1);
}

void HospitalWalker::SetKidDirection() {
    ReferenceManager_Hospital* c = Controller();
    wm::Transform* t = transform();
    if (has_to_change_kid_direction && c && c->fpsPlayer) {
        glm::vec3 to = c->fpsPlayer->transform()->position() - t->position();
        // Flattened so that the actor turns level and does not tilt toward a higher or lower
        // player.
        to.y = 0;
        // Each call halves what is left: a 90 degree gap becomes 45, then 22.5.
        t->SetRotation(glm::slerp(t->rotation(), LookRotation(to), 0.5f));
    }
    if (c && c->reset_kid_direction)
        t->SetRotation(glm::slerp(t->rotation(), c->kid_current_direction, 0.5f));
}
