/*
 * Drags a sort item under the pointer and glides it on release to a matching free slot, or back to
 * its pickup pose. Pressing fixes the depth and offset that the drag steps reuse, and Touch
 * remembers the slot. The checker's mouseUp flag follows the press and release, and slots read it
 * before locking an item.
 */
#include "minigames/arcade/dragsort/DragObject.h"

#include <glm/glm.hpp>

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "minigames/arcade/dragsort/CheckObjectStatus.h"
#include "minigames/arcade/dragsort/SortChecker.h"

WM_REGISTER_COMPONENT(DragObject)

void DragObject::visit(wm::FieldVisitor& v) {
    v.field("speed", glide.speed);
    v.field("helpingHand", helpingHand);
    v.field("TargetTag", TargetTag);
    v.field("sortChecker", sortChecker);
}

void DragObject::OnEnable() { KeepPose(); }

void DragObject::Start() { KeepPose(); }

// Called on enable and on start, so a pose is known before the first press, which then replaces
// it.
void DragObject::KeepPose() {
    userInput = Mobile;
    startPos = transform()->position();
    startRot = transform()->rotation();
}

// The first finger's point (the mouse's off touch screens) at the item's depth.
glm::vec3 DragObject::GetMouseAsWorldPoint() const {
    wm::Camera* camera = wm::Camera::main();
    // With no main camera the item's own position is returned, so a press gives a zero offset and
    // dragging leaves the item still.
    if (!camera) return transform()->position();
    const bool finger = userInput == Mobile && wm::Input::touchCount() > 0;
    const glm::vec2 point = finger ? wm::Input::GetTouch(0).position : wm::Input::mousePosition();
    return camera->ScreenToWorldPoint(glm::vec3(point, mZCoord));
}

void DragObject::OnPointerDown(wm::PointerEventData&) {
    if (sortChecker) sortChecker->mouseUp = false;
    // The depth comes first because GetMouseAsWorldPoint uses it; otherwise the offset would be
    // measured at an earlier drag's depth.
    if (wm::Camera* camera = wm::Camera::main()) mZCoord = camera->WorldToScreenPoint(transform()->position()).z;
    // An item at x 3 pressed at x 2.5 keeps an offset of 0.5, so a pointer at 4 puts it at 4.5
    // instead of making it jump.
    mOffset = transform()->position() - GetMouseAsWorldPoint();
    startPos = transform()->position();
    startRot = transform()->rotation();
    if (sortChecker) sortChecker->ShowEmpty(gameObject());
}

void DragObject::OnDrag(wm::PointerEventData&) {
    if (sortChecker) sortChecker->mouseUp = false;
    const glm::vec3 w = GetMouseAsWorldPoint();
    transform()->SetPosition({w.x + mOffset.x, w.y, w.z + mOffset.z});
}

void DragObject::Touch(wm::Collider* other) {
    wm::GameObject* slot = other->gameObject();
    auto* status = slot->GetComponent<CheckObjectStatus>();
    if (!status || !status->empty || !slot->CompareTag(TargetTag)) return;
    detectedGameObject = slot;
    mayBeNew = true;
}

void DragObject::OnPointerUp(wm::PointerEventData&) {
    wm::Log::Info("MouseUpCallED");
    if (sortChecker) {
        sortChecker->mouseUp = true;
        sortChecker->HideEmpty();
    }
    startTime = wm::Time::time();
    const glm::vec3 from = transform()->position();
    const glm::quat fromRot = transform()->rotation();
    if (mayBeNew && detectedGameObject) {
        SetShown(helpingHand, false);
        // Each candidate serves one drop; the next one needs a fresh Touch or the item goes back.
        mayBeNew = false;
        wm::Transform* slot = detectedGameObject->transform();
        StartCoroutine(RepositionIt(from, slot->position(), fromRot, slot->rotation()));
    } else {
        StartCoroutine(RepositionIt(from, startPos, fromRot, startRot));
    }
    // This check runs on its own timer from the release and does not wait for the glide to finish.
    StartCoroutine(CheckObjects());
}

wm::Coroutine DragObject::CheckObjects() {
    co_await wm::WaitForSeconds{kCheckDelay};
    if (sortChecker) sortChecker->CheckIt();
}

wm::Coroutine DragObject::RepositionIt(glm::vec3 from, glm::vec3 to, glm::quat fromRot, glm::quat toRot) {
    // The end poses were copied at the release, so a new press that changes startPos does not
    // redirect a glide under way.
    co_await glide.Move(transform(), from, to, fromRot, toRot, startTime, true);
}
