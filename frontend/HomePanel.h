#pragma once
// The main menu of the home scene. Its presence tells other code it runs in the menu; as it
// starts it marks the game as being in the menu and restores the saved story position.

#include "core/Singleton.h"
#include "frontend/MainMenuTutorial.h"

class HomePanel : public Singleton<HomePanel> {
    WM_COMPONENT(HomePanel, Singleton<HomePanel>)
public:
    void visit(wm::FieldVisitor& v) override { v.field("mainMenuTutorial", mainMenuTutorial); }
    void Start() override;

    wm::Ref<MainMenuTutorial> mainMenuTutorial;
};
