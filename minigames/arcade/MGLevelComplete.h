#pragma once
// An older stand-alone mini-game result panel with buttons of its own.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class MGLevelComplete : public wm::MonoBehaviour {
    WM_COMPONENT(MGLevelComplete, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> txtTitle, txtDescription, txtDescriptionOpponent;

    void ShowPanel(bool isWin, int playerCount, int opponentCount);
    void NextLevel();
    void Retry();
    void Home();
    void HideUI();
    void DoubCoins() {}
};
