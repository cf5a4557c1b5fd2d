#pragma once
// The main menu's first-run hint: a hand pointing at the Play button, which draws above the
// dimmed menu while the hand shows.

#include "engine/core/MonoBehaviour.h"

class MainMenuTutorial : public wm::MonoBehaviour {
    WM_COMPONENT(MainMenuTutorial, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override {
        v.field("handPress", handPress);
        v.field("playButton", playButton);
    }
    void ShowPlayGameTutorial();
    void HidePlayGameTutorial();

    wm::Ref<wm::GameObject> handPress, playButton;

private:
    void Show(bool shown);
};
