#pragma once
// The rank button: the current rank's badge, a dot while a category can be claimed, and the
// rank panel on a press.

#include "engine/core/MonoBehaviour.h"

class BadgeHUD : public wm::MonoBehaviour {
    WM_COMPONENT(BadgeHUD, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);

    void OnEnable() override;
    void OnDisable() override;
    void ShowRank();
    void EnableButton();
    void SetupNotificationPopup(int val);

private:
    int subscription_ = 0;
};
