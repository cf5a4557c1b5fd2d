#pragma once
// The level-complete screen, as far as the game core calls it today: the hand-over, the
// coin set-up when it opens and its three payouts.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

class CoinsManager;

class LevelCompleteManager : public Singleton<LevelCompleteManager> {
    WM_COMPONENT(LevelCompleteManager, Singleton<LevelCompleteManager>)
public:
    using Call = std::function<void()>;
    void visit(wm::FieldVisitor& v) override;

    bool isSkipNextButton = false;
    wm::Ref<CoinsManager> coinsManager;
    wm::Ref<wm::GameObject> coin_btns;
    wm::Ref<wm::GameObject> lc_hands;  // the hands decoration
    std::string nextBadgeLock, nextBadgeUnlocked;  // sprites of the plan's next badge

    int levelNumber = 0;
    float levelTime = 0;
    Call onNoThanks, onNext, onBonusClaimed;

    // Keeps the level and the hand-backs, and runs onStart at once.
    void ShowCompleteDialog(int level, float lt, Call onStart, Call on2x, Call onNoThanks, Call onNext,
                            Call onBonusClaimed);
    // The reward of a level: 40, plus 20 above 0.8 of the time left, else plus 10 above 0.5;
    // 100 for a level without a time (−1).
    static int LevelReward(float remainingTime, float levelTime);
    // The counter from "player_coins" and the per-icon value reward / 10, then the reward layout.
    void SetUpCoins(float remainingTime);
    void OnNoThanks();
    void On2x();
    void OnBonusClaim();
};
