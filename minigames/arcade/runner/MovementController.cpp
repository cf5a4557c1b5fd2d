/*
 * Runs the player forward while canMoveForward is set, and opens or shuts the steering through the
 * drag component's multiplier. Start puts the authored multiplier aside and writes zero, and the
 * level start event restores it. A jump shuts steering for a while, and CloseDragInput shuts it
 * together with the run.
 */
#include "minigames/arcade/runner/MovementController.h"

#include "engine/time/Time.h"
#include "minigames/arcade/runner/UIManager.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(MovementController)

void MovementController::BindMethods(wm::MethodTable& t) {
    t.Add("Jump", &MovementController::Jump);
    t.Add("EndJump", &MovementController::EndJump);
}

void MovementController::visit(wm::FieldVisitor& v) {
    v.field("moveSpeed", moveSpeed);
    v.field("jumpforce", jumpforce);
}

void MovementController::Awake() { _rb = GetComponent<wm::Rigidbody>(); }

wm::DragTranslate* MovementController::dragTranslator() {
    if (!dragTranslator_) dragTranslator_ = GetComponent<wm::DragTranslate>();
    return dragTranslator_.get();
}

void MovementController::SetMultiplier(float value) {
    if (auto* drag = dragTranslator()) drag->multiplier = value;
}

void MovementController::Start() {
    // Must be read before the zero is written, or the level would start with no steering.
    if (auto* drag = dragTranslator()) firstMultiplier = drag->multiplier;
    SetMultiplier(0);
    UIManager::ONLevelStart.Subscribe([this] {
        SetMultiplier(firstMultiplier);
        canMoveForward = true;
    }, this);
}

void MovementController::Update() {
    if (canMoveForward) transform()->Translate(glm::vec3(0, 0, 1) * moveSpeed * wm::Time::deltaTime());
}

void MovementController::CloseDragInput() {
    SetMultiplier(0);
    canMoveForward = false;
}

void MovementController::Jump() {
    SetMultiplier(0);
    // Force mode is scaled by the physics step and the mass: 300 on a mass of 1 over a 0.02 s step
    // adds 6 units per second upwards.
    if (_rb) _rb->AddForce(glm::vec3(0, jumpforce, 0), wm::ForceMode::Force);
    // Called by name, so EndJump has to stay in BindMethods.
    Invoke("EndJump", 2.5f);
}

void MovementController::EndJump() {
    // The finish may come during a jump, and this test keeps the late call from turning steering
    // back on.
    if (canMoveForward) SetMultiplier(firstMultiplier);
}

}  // namespace RunnerGame
