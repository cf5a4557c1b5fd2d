#pragma once
// The mini-game pause panel's buttons: resume, and the way back to the menu or the story.

#include "engine/core/MonoBehaviour.h"

class MGPause : public wm::MonoBehaviour {
    WM_COMPONENT(MGPause, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    void HidePanel();
    void OnResume();
    void SetPoup();
    void OnMainMenuClick();
};
