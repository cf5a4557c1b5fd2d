/*
 * Lets the player through on the right level with an active key, then goes by the controller's
 * `chating_done` flag to choose between the chat and the kid's walk.
 */
#include "chapters/shopping/MomEnterKidsRoom.h"

#include <utility>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MomEnterKidsRoom)

// Without the key in hand it waits, still in place.
void MomEnterKidsRoom::OnTriggerEnter(wm::Collider* other) {
    auto* c = ReferenceManager_Shoping::Instance();
    if (!c || !ReferenceManager_Shoping::IsThePlayer(other)) return;
    if (ReferenceManager_Shoping::currentLevel != VariableConstants::LEVEL_MARKET_KEY_CAR_TO_MARKET) return;
    if (!c->key_hand || !c->key_hand->activeSelf()) return;
    gameObject()->SetActive(false);
    // The flag sits on the controller, not here, so it outlasts this object's switching off: false
    // opens the chat and leaves true behind for the next entry.
    if (std::exchange(c->chating_done, true))
        c->StartKidWalkAnimToCar();
    else
        c->OpenChat(gameObject());
}
