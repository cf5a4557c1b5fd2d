/*
 * Small helpers the chapter's triggers and pickables call to click, switch colliders, recognise
 * the player and set the view. They look up the scene holder on each call and keep no state, so
 * they do nothing when the object or component they need is missing.
 */
#include "chapters/puppy/PuppyScene.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "player/FPSPlayer.h"
#include "player/rig/SmoothMouseLook.h"

namespace puppy {

void Click() {
    if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->PlayClickSound();
}

void SetCollider(wm::GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<wm::Collider>()) collider->SetEnabled(enabled);
}

// Works on direct children only; the holder itself stays active, ready for a slot to be shown
// again.
void HideChildren(const wm::Ref<wm::GameObject>& holder) {
    if (!holder) return;
    for (int i = 0; i < holder->transform()->childCount(); ++i) holder->transform()->GetChild(i)->gameObject()->SetActive(false);
}

bool IsPlayer(const wm::Collider* other) { return other && other->gameObject()->CompareTag("Player"); }

// The view is reached through the player's FPSPlayer and its look component, and a gap anywhere in
// that chain leaves the angles as they were.
void Look(float yaw, float pitch) {
    auto* refs = DogLevelManager::Refs();
    auto* player = refs && refs->player ? refs->player->GetComponent<FPSPlayer>() : nullptr;
    if (auto* look = player ? player->look() : nullptr) look->SetAngles(yaw, pitch);
}

void PlacePlayer(glm::vec3 at, float yaw, float pitch) {
    auto* refs = DogLevelManager::Refs();
    if (refs && refs->player) refs->player->transform()->SetPosition(at);
    Look(yaw, pitch);
}

void SetLookPadShown(bool shown) {
    if (auto* refs = DogLevelManager::Refs()) SetShown(refs->touchTrackPad, shown);
}

}  // namespace puppy
