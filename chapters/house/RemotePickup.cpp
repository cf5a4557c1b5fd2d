/*
 * Taking the TV remote swaps the object in the room for its hand model, records it as the item
 * carried on the house controller, and then points the player to the TV by glow, message, map
 * point and path.
 */
#include "chapters/house/RemotePickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "player/FPSPlayer.h"

WM_REGISTER_COMPONENT(RemotePickup)

namespace {
constexpr int kTvGlow = 11, kMapTv = 15, kPathToTv = 46;
}  // namespace

void RemotePickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    // With an item already carried, nothing changes.
    if (!house || house->HasBabyItem) return;
    PickupSounds::PickupAt(transform()->position());
    house->BabyItem = gameObject();
    house->HasBabyItem = true;
    if (house->remote_tv_hand) house->remote_tv_hand->SetActive(true);
    if (house->fpsPlayer)
        if (auto* player = house->fpsPlayer->GetComponent<FPSPlayer>()) player->reachDistance = kTvReach;
    // Hidden, not destroyed: BabyItem still refers to it.
    gameObject()->SetActive(false);
    house->EnableGlow(kTvGlow, true);
    VariableConstants::SetMessage(3);
    house->has_remote = true;
    house->SetMapPoint(kMapTv);
    house->activatePath(kPathToTv);
}
