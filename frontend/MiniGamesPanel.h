#pragma once
// The launcher of the timed mini-game events, on the game manager's events panel; its Back
// button closes the panel, and the chapter that opened it resumes once any interstitial is over.

#include "engine/core/MonoBehaviour.h"

class MiniGamesPanel : public wm::MonoBehaviour {
    WM_COMPONENT(MiniGamesPanel, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) {
        t.Add("OnMiniGamePressed", &MiniGamesPanel::OnMiniGamePressed);
        t.Add("OnBackPressed", &MiniGamesPanel::OnBackPressed);
    }
    // Makes the mini-game the current one; its details open from here.
    void OnMiniGamePressed(int index);
    void OnBackPressed();
};
