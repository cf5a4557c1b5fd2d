/*
 * Copies a target's movement but not its rotation, from each enable on.
 */
#include "minigames/throw/FollowTargetGeneric.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(FollowTargetGeneric)

void FollowTargetGeneric::visit(wm::FieldVisitor& v) {
    v.field("target", target);
    v.field("offset", offset);
}

void FollowTargetGeneric::OnEnable() {
    // Without a target, the offset loaded through visit stays as it is.
    if (target) offset = transform()->position() - target->position();
}

void FollowTargetGeneric::LateUpdate() {
    if (target) transform()->SetPosition(target->position() + offset);
}

}  // namespace ThrowGame
