#pragma once
// A button that tints its children too: after each change of state, the first graphic of
// each child takes the button's normal colour, or its disabled colour when disabled.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CustomButton : public wm::Button {
    WM_COMPONENT(CustomButton, wm::Button)
public:
    wm::Ref<wm::Image> img;
    wm::Ref<wm::Text> txt, tmp_txt;  // scratch references to the child being tinted

    void LateUpdate() override;

private:
    void TintChildren(State state);
    bool shown_ = false;
    State shownState_ = State::Normal;
};
