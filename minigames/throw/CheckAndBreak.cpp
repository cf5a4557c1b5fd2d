/*
 * Filters what enters the trigger, then pulls back a moving weapon, plays a haptic, stops the
 * flight of the object it belongs to and starts the burst by enabling ExplodeObject. That enabled
 * flag also marks a burst already begun: later contacts still pull back and vibrate, but do not
 * burst it again.
 */
#include "minigames/throw/CheckAndBreak.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "minigames/throw/ExplodeObject.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/ThrowAtTargeT.h"
#include "minigames/throw/ThrowAtTarget.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(CheckAndBreak)

namespace {
constexpr int kThrownLayer = 18;
}

void CheckAndBreak::OnTriggerEnter(wm::Collider* other) {
    if (!other) return;
    const int layer = other->gameObject()->layer();
    // The diaper is known by its controller: the scene keeps it on the default layer.
    const bool diaper = other->gameObject()->GetComponentInParent<ThrowWeaponController>() != nullptr;
    if (layer != ThrowWeaponController::kOpponentLayer && layer != kThrownLayer && !diaper) return;
    if (auto* weapon = ThrowWeaponController::Instance(); weapon && weapon->move) weapon->SetPullBack();
    wm::Haptics::Play(wm::HapticType::LightImpact);
    if (auto* flight = gameObject()->GetComponentInParent<ThrowAtTargeT>()) flight->SetEnabled(false);
    if (auto* flight = gameObject()->GetComponentInParent<ThrowAtTarget>()) flight->canThrow = false;
    auto* burst = gameObject()->GetComponentInParent<ExplodeObject>();
    if (!burst || burst->enabled()) return;
    // Moved under the manager before the burst starts, so the pieces no longer depend on the
    // former parent.
    if (auto* manager = GameManager::Instance()) burst->transform()->SetParent(manager->transform(), true);
    burst->SetEnabled(true);
}

}  // namespace ThrowGame
