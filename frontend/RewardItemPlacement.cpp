/*
 * Drops the spot's third child into place with a bouncing one-second tween and reports whether
 * there was one to drop.
 */
#include "frontend/RewardItemPlacement.h"

#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(RewardItemPlacement)

void RewardItemPlacement::visit(wm::FieldVisitor& v) {
    v.field("camTransform", camTransform);
    v.field("camTransformTarget", camTransformTarget);
    v.field("objectToAnimate", objectToAnimate);
    v.field("objHeight", objHeight);
}

bool RewardItemPlacement::AnimateObject(std::function<void()> onPlacementDone) {
    wm::Transform* spot = transform();
    if (spot->childCount() < 3) return false;
    objectToAnimate = spot->GetChild(2)->gameObject();
    wm::Transform* object = objectToAnimate->transform();
    // The resting place is read before the lift: a child resting at height 2 with objHeight 1
    // starts at 3 and falls back to 2.
    const glm::vec3 rest = object->localPosition();
    object->SetLocalPosition(rest + glm::vec3(0, objHeight, 0));
    objectToAnimate->SetActive(true);
    wm::Tweens::LocalMove(object, rest, 1)
        ->SetEase(wm::Ease::OutBounce)
        ->OnComplete(std::move(onPlacementDone));
    return true;
}
