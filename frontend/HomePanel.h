#pragma once
// The main menu of the home scene. Its presence tells other code it runs in the menu; as it
// starts it marks the game as being in the menu and restores the saved story position, and
// its Play button sends the player into the story through the relay scene.

#include "core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/MainMenuTutorial.h"

class HomePanel : public Singleton<HomePanel> {
    WM_COMPONENT(HomePanel, Singleton<HomePanel>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    wm::Ref<wm::Text> tmpPlay;
    wm::Ref<MainMenuTutorial> mainMenuTutorial;
    wm::Ref<wm::Button> btnPlay;

    void OnButtonHomePlay();
    void ButtonPlay();
    void OnButtonHomePlay(int val);
};
