#pragma once
// The sort-game level's hook: its start spot armed when the level shows, the game's close-up
// when the player walks in, and the level complete when the game is won.

#include "engine/core/MonoBehaviour.h"

class LevelToArrangeItems : public wm::MonoBehaviour {
    WM_COMPONENT(LevelToArrangeItems, wm::MonoBehaviour)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;

    Obj luguageCam, miniGame_ObjParent, lookObject;

    void OnLevelInit();
    void OnMicrowaveClicked();
    void StratMiniGame();
    void OnCleaningFinished();

private:
    void OnGameWon();
};
