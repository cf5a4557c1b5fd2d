/*
 * Start looks up three bones by name below this object, and LateUpdate then turns the enabled ones
 * towards their targets. Running after the animation matters, as the animated pose would otherwise
 * overwrite the aim.
 */
#include "player/AimScript.h"

#include <string_view>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(AimScript)

namespace {

// Our humanoids name their bones; the first one of that name below `root`.
wm::Transform* FindBone(wm::Transform* root, std::string_view name) {
    // Depth first: a child's whole branch is searched before its next sibling. The root itself is
    // not tested, and a missing bone gives null, which Aim skips.
    for (wm::Transform* child : root->children()) {
        if (child->gameObject()->GetName() == name) return child;
        if (wm::Transform* found = FindBone(child, name)) return found;
    }
    return nullptr;
}

void Aim(wm::Transform* bone, wm::Transform* target, const glm::vec3& offset) {
    if (!bone || !target) return;
    bone->LookAt(target->position());
    // The offset is in degrees and, multiplied on the right, turns the bone about its own axes
    // after it faces the target. LookAt sets the rotation afresh, so offsets do not add up over
    // frames.
    bone->SetRotation(bone->rotation() * glm::quat(glm::radians(offset)));
}

}  // namespace

void AimScript::visit(wm::FieldVisitor& v) {
    v.field("offset_chest", offset_chest);
    v.field("offset_spine", offset_spine);
    v.field("offset_upper_chest", offset_upper_chest);
    v.field("target_chest", target_chest);
    v.field("target_spine", target_spine);
    v.field("target_upper_chest", target_upper_chest);
    v.field("enable_chest", enable_chest);
    v.field("enable_spine", enable_spine);
    v.field("enable_upper_chest", enable_upper_chest);
}

void AimScript::Start() {
    anim = GetComponent<wm::Animator>();
    chest = FindBone(transform(), "Chest");
    spine1 = FindBone(transform(), "Spine");
    spine2 = FindBone(transform(), "UpperChest");
}

void AimScript::LateUpdate() {
    if (enable_chest) Aim(chest, target_chest, offset_chest);
    if (enable_spine) Aim(spine1, target_spine, offset_spine);
    if (enable_upper_chest) Aim(spine2, target_upper_chest, offset_upper_chest);
}
