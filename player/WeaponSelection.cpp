/*
 * Unlocks tool buttons by child index, either from saved flags at start or by a call with the
 * tool's number.
 */
#include "player/WeaponSelection.h"

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"

WM_REGISTER_COMPONENT(WeaponSelection)

void WeaponSelection::BindMethods(wm::MethodTable& t) { t.Add("EnableTool", &WeaponSelection::EnableTool); }

void WeaponSelection::Start() {
    // Saved unlocks count only when the game was started as a loaded one.
    if (wm::PlayerPrefs::GetInt("isloadGame", 0) != 1) return;
    for (int i = 0; i < static_cast<int>(kTools.size()); ++i)
        if (wm::PlayerPrefs::GetInt(kTools[i], 0) == 1) Unlock(i);
}

void WeaponSelection::EnableTool(int tool) {
    // Tool 1 is child 0 and tool 7 is child 6.
    if (tool >= 1 && tool <= static_cast<int>(kTools.size())) Unlock(tool - 1);
}

void WeaponSelection::Unlock(int child) {
    // The panel may hold fewer children than there are tools.
    if (child >= transform()->childCount()) return;
    wm::Transform* button = transform()->GetChild(child);
    if (auto* b = button->gameObject()->GetComponent<wm::Button>()) b->SetInteractable(true);
    if (button->childCount() > 0) button->GetChild(0)->gameObject()->SetActive(false);
}
