/*
 * When a collider belonging to a ThrowWeaponController enters, hides the door, plays the break
 * sound, enables ExplodeObject1 on the crates and sets the player walking again. DestroyAllCrates
 * is also bound by name, so it can run without a contact.
 */
#include "minigames/throw/DestroyTriggerScript.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/throw/ExplodeObject1.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(DestroyTriggerScript)

void DestroyTriggerScript::BindMethods(wm::MethodTable& t) {
    t.Add("DestroyAllCrates", &DestroyTriggerScript::DestroyAllCrates);
}

void DestroyTriggerScript::visit(wm::FieldVisitor& v) { v.field("cratesParent", cratesParent); }

void DestroyTriggerScript::OnTriggerEnter(wm::Collider* other) {
    // The diaper is known by its controller, as the barrels know it.
    if (!other || !other->gameObject()->GetComponentInParent<ThrowWeaponController>()) return;
    DestroyAllCrates();
}

void DestroyTriggerScript::DestroyAllCrates() {
    // Hiding the door first takes its trigger out of play. The rest of the method still runs, as
    // deactivating an object does not end a call in progress.
    gameObject()->SetActive(false);
    if (auto* sounds = SoundManager::Instance()) SoundManager::Play(sounds->doorBreak);
    if (cratesParent)
        for (int i = 0; i < cratesParent->childCount(); ++i)
            if (auto* crate = cratesParent->GetChild(i)->gameObject()->GetComponent<ExplodeObject1>())
                crate->SetEnabled(true);
    if (auto* walker = MoveThePlayer::OfRig()) walker->move = true;
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->throwOjectOpponent = false;
}

}  // namespace ThrowGame
