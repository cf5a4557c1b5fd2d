/*
 * Turns a drag into a slide across the crate and a release into a glide. Trigger contacts remember
 * the last free slot touched, and the release picks that slot or the pickup pose as the target.
 * The drag handlers and the end of the glide set flags on the controller, which the slot's delayed
 * lock check reads. The controller's CheckDone runs twice per drop, shortly after the release and
 * again on arrival.
 */
#include "minigames/arcade/dragsort/DragEggs.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/arcade/dragsort/CheckObjectFlag.h"
#include "minigames/arcade/dragsort/EggController.h"
#include "minigames/arcade/dragsort/PhysicsRaycaster.h"
#include "player/GlowingMaterial_Setting.h"

WM_REGISTER_COMPONENT(DragEggs)

namespace {

// Where the finger's ray meets the level of the item: the crate is seen from above, so the item
// stays under the finger; a ray along the level leaves it where it is.
glm::vec3 PointerAtHeight(const wm::Camera& camera, glm::vec2 point, const glm::vec3& item) {
    const wm::Ray ray = camera.ScreenPointToRay(glm::vec3(point, 0));
    if (std::abs(ray.direction.y) < 1e-4f) return item;
    // From a camera at height 10, a ray with y -0.8 reaches an item level of 2 at (2 - 10) / -0.8
    // = 10 units along.
    const float along = (item.y - ray.origin.y) / ray.direction.y;
    // Zero or less means the level is not ahead of the camera, and the item keeps its place.
    return along > 0 ? ray.origin + ray.direction * along : item;
}

}  // namespace

void DragEggs::visit(wm::FieldVisitor& v) {
    v.field("speed", glide.speed);
    v.field("helpingHand", helpingHand);
}

void DragEggs::Start() {
    EggController* game = EggController::Current();
    wm::GameObject* camObject = game ? game->interactableCam.get() : nullptr;
    mainCamera = camObject ? camObject->GetComponent<wm::Camera>() : nullptr;
    // Several items can share this camera, so the raycaster is added just when it is absent.
    if (camObject && !camObject->GetComponent<PhysicsRaycaster>()) camObject->AddComponent<PhysicsRaycaster>();
    userInput = Mobile;
    startPos = transform()->position();
    startRot = transform()->rotation();
}

void DragEggs::OnBeginDrag(wm::PointerEventData&) {
    wm::Log::Info("mouseDown");
    if (EggController* game = EggController::Current()) {
        game->reached = false;
        game->mouseUp = false;
        game->glowUp = true;
        game->Glowing();
    }
    // Start stored a pose too, but a failed drop must return the item to where this drag began.
    startPos = transform()->position();
    startRot = transform()->rotation();
}

void DragEggs::OnDrag(wm::PointerEventData& data) {
    if (!mainCamera) return;
    wm::Log::Info("dragg" + std::to_string(data.position.x) + ", " + std::to_string(data.position.y));
    const glm::vec3 at = transform()->position();
    const glm::vec3 w = PointerAtHeight(*mainCamera, data.position, at);
    transform()->SetPosition({w.x, at.y, w.z});
    if (EggController* game = EggController::Current()) game->mouseUp = false;
}

void DragEggs::OnTriggerEnter(wm::Collider* other) {
    wm::GameObject* slot = other->gameObject();
    auto* flag = slot->GetComponent<CheckObjectFlag>();
    // A rejected slot does not clear an earlier candidate, which stays the target until the
    // release.
    if (!flag || !flag->empty || !slot->CompareTag("empty")) return;
    detectedGameObject = slot;
    mayBeNew = true;
}

void DragEggs::OnEndDrag(wm::PointerEventData&) {
    wm::Log::Info("MouseUpCallED");
    if (EggController* game = EggController::Current()) {
        game->mouseUp = true;
        game->glowUp = false;
        game->Glowing();
    }
    StartCoroutine(CheckEggs());
    // The glide measures its progress from this moment, so it is set before either RepositionIt
    // starts.
    startTime = wm::Time::time();
    const glm::vec3 from = transform()->position();
    const glm::quat fromRot = transform()->rotation();
    if (!mayBeNew || !detectedGameObject) {
        StartCoroutine(RepositionIt(from, startPos, fromRot, startRot));
        return;
    }
    SetShown(helpingHand, false);
    // Left set, this would send the next release to the old slot even if no new one had been
    // touched.
    mayBeNew = false;
    wm::Transform* slot = detectedGameObject->transform();
    StartCoroutine(RepositionIt(from, slot->position(), fromRot, slot->rotation()));
    if (auto* glow = GetComponent<GlowingMaterial_Setting>()) {
        glow->Remove_Glowing();
        glow->all_Renders.clear();
    }
}

wm::Coroutine DragEggs::CheckEggs() {
    co_await wm::WaitForSeconds{kCheckDelay};
    if (EggController* game = EggController::Current()) game->CheckDone();
}

wm::Coroutine DragEggs::RepositionIt(glm::vec3 from, glm::vec3 to, glm::quat fromRot, glm::quat toRot) {
    co_await glide.Move(transform(), from, to, fromRot, toRot, startTime, true);
    if (EggController* game = EggController::Current()) {
        // Set after the glide and not at the release, so a slot cannot lock an item that is still
        // travelling.
        game->reached = true;
        game->CheckDone();
    }
}
