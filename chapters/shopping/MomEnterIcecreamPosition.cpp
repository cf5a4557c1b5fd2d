/*
 * Starts the seller's chat through the chapter's controller once the player walks in; another
 * collider, or another level, leaves the object active for a later entry.
 */
#include "chapters/shopping/MomEnterIcecreamPosition.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MomEnterIcecreamPosition)

void MomEnterIcecreamPosition::OnTriggerEnter(wm::Collider* other) {
    auto* c = ReferenceManager_Shoping::Instance();
    if (!c || !ReferenceManager_Shoping::IsThePlayer(other) ||
        ReferenceManager_Shoping::currentLevel != VariableConstants::LEVEL_MARKET_BUY_ICE_CREAM)
        return;
    gameObject()->SetActive(false);
    c->LookAtCounter();
    c->OpenChat(gameObject());
}
