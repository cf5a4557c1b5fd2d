#pragma once
// The older home screen's chapter slider: choice 0 loads the house, 1 and 2 the supermarket,
// through the same held-back load as the home screen's Play.

#include "engine/core/MonoBehaviour.h"

class SliderPanel : public wm::MonoBehaviour {
    WM_COMPONENT(SliderPanel, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("OnSliderClick", &SliderPanel::OnSliderClick); }

    // The build scene of choice `val`, or -1 for a choice the slider does not have.
    static int SceneOf(int val) { return val == 0 ? 1 : (val == 1 || val == 2) ? 2 : -1; }
    void OnSliderClick(int val);
};
