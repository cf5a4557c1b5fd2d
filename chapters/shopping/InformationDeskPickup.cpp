/*
 * Walks the desk woman to the current destination and settles what happens there. Update acts only
 * while her own flag and the controller's shared is_kid_walking are both set; it keeps sending the
 * agent to the goal until PathComplete holds, then calls Arrive. Arrive clears both flags and, by
 * level, either moves the kid or closes the step and opens the TV sets. Use is a separate path
 * that takes the cube.
 */
#include "chapters/shopping/InformationDeskPickup.h"

#include <cmath>
#include <limits>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(InformationDeskPickup)

namespace {
using VC = VariableConstants;

void SetWalking(wm::GameObject* o, bool walking) {
    if (auto* animator = o->GetComponent<wm::Animator>()) animator->SetBool("is_walking", walking);
}
}  // namespace

void InformationDeskPickup::BindMethods(wm::MethodTable& t) {
    t.Add("StopWalkanim", &InformationDeskPickup::StopWalkanim);
}

void InformationDeskPickup::visit(wm::FieldVisitor& v) {
    ShopingPickup::visit(v);
    VisitPoses(v);
    v.field("target1", target1);
    v.field("agent", agent);
    v.field("isNavmeshEnabled", isNavmeshEnabled);
}

void InformationDeskPickup::Start() { GetNavAgent(); }

wm::NavMeshAgent* InformationDeskPickup::GetNavAgent() {
    if (!agent) agent = GetComponent<wm::NavMeshAgent>();
    return agent.get();
}

// Jack's test with the stopping distance itself counted as arrived.
bool InformationDeskPickup::PathComplete(HospitalWalker::AgentReading a) {
    // The shared test wants the distance strictly below the stopping distance, so the limit goes
    // up by one float step: with both at 0.5, 0.5 < 0.5 fails, but 0.5 is below the next float
    // after it.
    a.stopping = std::nextafter(a.stopping, std::numeric_limits<float>::infinity());
    return HospitalWalker::PathComplete(a);
}

bool InformationDeskPickup::PathComplete() const {
    const wm::NavMeshAgent* a = agent.get();
    return a && PathComplete({a->pathPending(), a->remainingDistance(), a->stoppingDistance, a->hasPath(), a->velocity()});
}

void InformationDeskPickup::Update() {
    auto* c = ReferenceManager_Shoping::Instance();
    // GetNavAgent comes before the agent is used, as it fills the reference when it is empty.
    if (!c || !isNavmeshEnabled || !c->is_kid_walking || !GetNavAgent() || !agent->isActiveAndEnabled()) return;
    // Tested before the goal is set again: a new goal leaves the path pending until the agents move.
    if (PathComplete()) return Arrive(*c);
    if (VC::CURRENT_DESTINATION) agent->SetDestination(VC::CURRENT_DESTINATION->position());
}

void InformationDeskPickup::Arrive(ReferenceManager_Shoping& c) {
    // Cleared before any early return, so the next Update does not arrive a second time.
    isNavmeshEnabled = false;
    c.is_kid_walking = false;
    SetWalking(gameObject(), false);
    if (!gameObject()->activeInHierarchy()) return;
    agent->SetEnabled(false);
    // StopWalkanim is what puts her in pose 2 outside the TV level; until it runs she stays where
    // she stopped.
    Invoke("StopWalkanim", kStopWalk);
    if (ReferenceManager_Shoping::currentLevel != VC::LEVEL_MARKET_BUY_TV) {
        // Her pose 1 is where a kid waits by the desk; with no kid in the level nobody moves.
        if (c.active_kid) ReferenceManager_Shoping::MoveObjectToOtherPosition(c.active_kid.get(), position_1, rotation_1, scale_1);
        return;
    }
    PlaceAt(2);
    if (Level* level = c.current_level_obj) {
        auto& steps = level->LevelInstructions();
        const int step = LevelManager::current_level_instruction;
        // The step's object is hidden before the step closes, while the index still belongs to it;
        // an index outside the list skips this but not the closing.
        if (step >= 0 && step < static_cast<int>(steps.size()) && steps[static_cast<size_t>(step)].instruction_object)
            steps[static_cast<size_t>(step)].instruction_object->SetActive(false);
    }
    c.OnInstructionComplete();
    OpenTheTvSets(c);
}

void InformationDeskPickup::OpenTheTvSets(ReferenceManager_Shoping& c) const {
    if (!c.tv_market) return;
    for (wm::Transform* tv : c.tv_market->transform()->children())
        if (auto* collider = tv->gameObject()->GetComponent<wm::Collider>()) collider->SetEnabled(true);
}

void InformationDeskPickup::StopWalkanim() {
    SetWalking(gameObject(), false);
    PlaceAt(2);
}

void InformationDeskPickup::PlaceAt(int pose) const {
    // Only 1 selects the first pose; every other number gives the second.
    if (pose == 1) return ReferenceManager_Shoping::MoveObjectToOtherPosition(gameObject(), position_1, rotation_1, scale_1);
    ReferenceManager_Shoping::MoveObjectToOtherPosition(gameObject(), position_2, rotation_2, scale_2);
}

// A kid takes the cube and dozes off; the TV level has no kid, so only the step closes there.
bool InformationDeskPickup::Use(ReferenceManager_Shoping& c) {
    Show(c.rubic_cube_hand, false);
    if (c.active_kid) {
        c.PlayKidSleepAnim();
        c.PlayKidSound();
    }
    return true;
}
