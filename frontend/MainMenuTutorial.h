#pragma once
// The main menu's first-run hint: a hand pointing at the play button.

#include "engine/core/MonoBehaviour.h"

class MainMenuTutorial : public wm::MonoBehaviour {
    WM_COMPONENT(MainMenuTutorial, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("hand", hand); }
    void ShowPlayGameTutorial();

    wm::Ref<wm::GameObject> hand;
};
