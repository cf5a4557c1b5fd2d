#pragma once
// Fills a mini-game leaderboard from the game manager's rows when shown.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class MiniGameLeaderBoardHandler : public wm::MonoBehaviour {
    WM_COMPONENT(MiniGameLeaderBoardHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::Text>> txtKeys, txtValues;
    std::vector<wm::Ref<wm::GameObject>> itemsList;  // one per row

    // The mini-game whose board has one row fewer.
    static constexpr int kShortBoardGame = 3;

    void OnEnable() override { SetupValues(); }
    // Rows beyond the game manager's leaderboard or the value texts stay as they are.
    void SetupValues();
};
