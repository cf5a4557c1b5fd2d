/*
 * Hands the music phone to the player and points the level at its next goal. One use fills the
 * house controller's held-item fields, swaps the scene's phone for the one in the hand, reports
 * the event, then moves the text, map point, glow and path on to the baby.
 */
#include "chapters/house/MusicDevicePickup.h"

#include <string>

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "services/AnalyticsManager.h"

WM_REGISTER_COMPONENT(MusicDevicePickup)

namespace {
using VC = VariableConstants;

constexpr int kMapCradle = 1, kBabyGlow = 2, kPathToBaby = 5;
}  // namespace

void MusicDevicePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    if (house->music_phone_hand) house->music_phone_hand->SetActive(true);
    house->has_remote = true;  // the same flag marks the music player in hand
    // The stored level counts from 0 and the reported chapter from 1, so level 0 gives
    // "Chapter1:MusicDevicePicked".
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":MusicDevicePicked");
    gameObject()->SetActive(false);
    VC::SetMessage(1);
    house->SetMapPoint(kMapCradle);
    house->EnableGlow(kBabyGlow, true);
    house->activatePath(kPathToBaby);
}
