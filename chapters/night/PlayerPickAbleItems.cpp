/*
 * Tracks by trigger events what the third-person player can reach and shows the use button for it.
 * An item is kept in currentPickAble, which the level manager's PickUpItem reads, and a car in
 * currentInteractAble; leaving clears the matching one and hides the button.
 */
#include "chapters/night/PlayerPickAbleItems.h"

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_UIManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(PlayerPickAbleItems)

namespace {
void UseButton(bool shown) {
    if (auto* ui = NC_UIManager::Instance()) SetShown(ui->btnUse, shown);
}
}  // namespace

void PlayerPickAbleItems::OnTriggerEnter(wm::Collider* other) {
    // Outside third person the reach fields and the button stay untouched.
    if (!VariableConstants::IS_3RD_PERSON || !other) return;
    wm::GameObject* o = other->gameObject();
    if (o->tag() == "Usable") {
        currentPickAble = o;
        UseButton(true);
    } else if (o->tag() == "DriveCar") {
        currentInteractAble = o;
        UseButton(true);
    }
}

void PlayerPickAbleItems::OnTriggerExit(wm::Collider* other) {
    if (!VariableConstants::IS_3RD_PERSON || !other) return;
    const std::string& tag = other->gameObject()->tag();
    if (tag == "Usable") currentPickAble = nullptr;
    if (tag == "DriveCar") currentInteractAble = nullptr;
    if (tag == "Usable" || tag == "DriveCar") UseButton(false);
}
