/*
 * Writes one of three stored poses straight onto an item's transform, with no blending and no
 * memory of the pose it had before. A null item is ignored.
 */
#include "player/ItemPositionManager.h"

WM_REGISTER_COMPONENT(ItemPositionManager)

void ItemPositionManager::visit(wm::FieldVisitor& v) {
    v.field("pickup_position", pickup_position);
    v.field("pickup_rotation", pickup_rotation);
    v.field("pickup_scale", pickup_scale);
    v.field("hand_position", hand_position);
    v.field("hand_rotation", hand_rotation);
    v.field("hand_scale", hand_scale);
    v.field("target_position", target_position);
    v.field("target_rotation", target_rotation);
    v.field("target_scale", target_scale);
}

void ItemPositionManager::SetItemTransform(wm::GameObject* item, ItemPosition position) {
    if (!item) return;
    struct Pose {
        // References avoid copying the vectors; they stay valid because each pose refers to this
        // component's fields and is used up within the call.
        const glm::vec3 &at, &euler, &scale;
    };
    auto apply = [item](const Pose& pose) {
        wm::Transform* t = item->transform();
        // The position ignores the item's parent while rotation and scale are relative to it, so
        // the same pose can look different under another parent.
        t->SetPosition(pose.at);
        t->SetLocalEulerAngles(pose.euler);
        t->SetLocalScale(pose.scale);
    };
    switch (position) {
        case ItemPosition::PickupPostion: apply({pickup_position, pickup_rotation, pickup_scale}); break;
        case ItemPosition::HandPosition: apply({hand_position, hand_rotation, hand_scale}); break;
        case ItemPosition::ThrowPosition: apply({target_position, target_rotation, target_scale}); break;
    }
}
