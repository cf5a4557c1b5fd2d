#include "minigames/throw/PlaySound.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/ThrowWeaponController.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(PlaySound)

namespace {
constexpr int kThrownLayer = 18, kWeaponLayer = 9, kFinisherLayer = 16;
constexpr float kLowFallPitch = 0.75f;
}  // namespace

void PlaySound::visit(wm::FieldVisitor& v) {
    v.field("mySound", mySound);
    v.field("soundId", soundId);
}

// The fall's pitch belongs to the shared source: the last to start sets it for all.
void PlaySound::Start() {
    auto* sounds = SoundManager::Instance();
    if (!sounds) return;
    switch (soundId) {
        case 0: mySound = sounds->doorBreak; break;
        case 1:
        case 2:
            mySound = sounds->objectFall;
            if (mySound) mySound->pitch = soundId == 1 ? kLowFallPitch : 1;
            break;
        case 3: mySound = sounds->glassBreak; break;
        case 4: mySound = sounds->wallBreak; break;
        default: mySound = {};
    }
}

void PlaySound::OnTriggerEnter(wm::Collider* other) {
    if (!other) return;
    const int layer = other->gameObject()->layer();
    // The diaper is known by its controller: the scene keeps it on the default layer.
    const bool diaper = other->gameObject()->GetComponentInParent<ThrowWeaponController>() != nullptr;
    if (!diaper && layer != ThrowWeaponController::kOpponentLayer && layer != kThrownLayer && layer != kWeaponLayer &&
        layer != kFinisherLayer)
        return;
    if (auto* own = gameObject()->GetComponent<wm::Collider>()) own->SetEnabled(false);
    wm::Log::Info("Xxx : " + other->gameObject()->name());
    SoundManager::Play(mySound);
}

}  // namespace ThrowGame
