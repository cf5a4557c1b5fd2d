/*
 * Links a box to the Crates above it as it awakes.
 */
#include "minigames/throw/WoodenBoxes.h"

#include "engine/core/GameObject.h"
#include "minigames/throw/Crates.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(WoodenBoxes)

void WoodenBoxes::visit(wm::FieldVisitor& v) {
    v.field("boxesParent", boxesParent);
    v.field("mustHitBox", mustHitBox);
}

void WoodenBoxes::Awake() {
    auto* crates = gameObject()->GetComponentInParent<Crates>();
    if (!crates) return;
    boxesParent = crates->transform();
    // The box's parent object goes on the list, not the box itself; a box without a parent is not
    // listed.
    if (mustHitBox && transform()->parent()) crates->mustHitBoxes.emplace_back(transform()->parent()->gameObject());
}

}  // namespace ThrowGame
