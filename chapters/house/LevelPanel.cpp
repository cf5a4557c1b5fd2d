/*
 * Closes the level menu on a back press: it plays the click, switches its own object off and then
 * shows the home menu if there is a house.
 */
#include "chapters/house/LevelPanel.h"

#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(LevelPanel)

void LevelPanel::BindMethods(wm::MethodTable& t) { t.Add("OnBackPress", &LevelPanel::OnBackPress); }

void LevelPanel::OnBackPress() {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayClickSound();
    gameObject()->SetActive(false);
    if (auto* house = ReferenceManager::Instance()) SetShown(house->HomeMenu, true);
}
