/*
 * A trigger volume that answers to the player alone and lets the running level pick the outcome: a
 * chat opened through the chapter's controller, or a step reported as done. In a level without a
 * case it stays active.
 */
#include "chapters/shopping/MomEnterBookPos.h"

#include <utility>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MomEnterBookPos)

namespace {
using VC = VariableConstants;
}  // namespace

void MomEnterBookPos::OnTriggerEnter(wm::Collider* other) {
    auto* c = ReferenceManager_Shoping::Instance();
    if (!c || !ReferenceManager_Shoping::IsThePlayer(other)) return;
    switch (ReferenceManager_Shoping::currentLevel) {
    case VC::LEVEL_MARKET_BUY_TV:
        gameObject()->SetActive(false);
        // `exchange` sets the flag and yields its old value, so the chat opens only if none was
        // marked done before.
        if (!std::exchange(c->chating_done, true)) c->OpenChat(gameObject());
        break;
    case VC::LEVEL_MARKET_CHECK_OUT:
        gameObject()->SetActive(false);
        c->OnInstructionComplete();
        break;
    case VC::LEVEL_MARKET_BUY_BOOK:
        gameObject()->SetActive(false);
        c->LookAtCounter();
        c->OpenChat(gameObject());
        break;
    default:
        break;
    }
}
