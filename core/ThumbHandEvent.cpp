#include "core/ThumbHandEvent.h"

#include "frontend/LevelCompleteManager.h"

WM_REGISTER_COMPONENT(ThumbHandEvent)

void ThumbHandEvent::BindMethods(wm::MethodTable& t) { t.Add("HideThumbHands", &ThumbHandEvent::HideThumbHands); }

void ThumbHandEvent::HideThumbHands() {
    LevelCompleteManager* screen = LevelCompleteManager::Instance();
    if (screen && screen->lc_hands) screen->lc_hands->SetActive(false);
}
