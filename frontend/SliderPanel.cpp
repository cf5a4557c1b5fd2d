/*
 * Starts the scene load for a slider choice; an unknown choice does nothing.
 */
#include "frontend/SliderPanel.h"

#include "frontend/HomeMenu.h"

WM_REGISTER_COMPONENT(SliderPanel)

void SliderPanel::OnSliderClick(int val) {
    const int scene = SceneOf(val);
    if (scene >= 0) StartCoroutine(HomeMenu::LoadYourAsyncScene(scene));
}
