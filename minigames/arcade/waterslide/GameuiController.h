#pragma once
// The finish board's hand-over to the mini-game shell, and the race's own menu buttons.

#include "core/Singleton.h"
#include "engine/core/GameObject.h"

namespace WaterSlide {

class GameuiController : public Singleton<GameuiController> {
    WM_COMPONENT_NAMED(GameuiController, Singleton<GameuiController>, "WaterSlide.GameuiController")
public:
    static constexpr float kBoardDelay = 2;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    void ShowBoard();
    void ShowPanelLeaderboard();
    void onPlaybuttonPress();
    void onbackbuttonPress();
    void OnlvlBtnPress(int levelno);

    wm::Ref<wm::GameObject> levelsPanel, backButton;
};

}  // namespace WaterSlide
