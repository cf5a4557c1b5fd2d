#include "frontend/LevelCompleteManager.h"

#include "core/CoinsManager.h"
#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(LevelCompleteManager)

void LevelCompleteManager::visit(wm::FieldVisitor& v) {
    v.field("isSkipNextButton", isSkipNextButton);
    v.field("coinsManager", coinsManager);
    v.field("coin_btns", coin_btns);
    v.field("lc_hands", lc_hands);
    v.field("nextBadgeLock", nextBadgeLock);
    v.field("nextBadgeUnlocked", nextBadgeUnlocked);
}

void LevelCompleteManager::ShowCompleteDialog(int level, float lt, Call onStart, Call, Call noThanks, Call next,
                                              Call bonusClaimed) {
    levelNumber = level;
    levelTime = lt;
    onNoThanks = std::move(noThanks);
    onNext = std::move(next);
    onBonusClaimed = std::move(bonusClaimed);
    if (onStart) onStart();
}

int LevelCompleteManager::LevelReward(float remainingTime, float lt) {
    if (lt == -1) return 100;
    int reward = static_cast<int>(VariableConstants::FIXED_COINS);
    const float left = lt > 0 ? remainingTime / lt : 0;
    if (left > 0.8f)
        reward += 20;
    else if (left > 0.5f)
        reward += 10;
    return reward;
}

void LevelCompleteManager::SetUpCoins(float remainingTime) {
    VariableConstants::coinsMultiplyer = LevelReward(remainingTime, levelTime) / 10;
    if (!coinsManager) return;
    coinsManager->SetCoins(wm::PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS, 0));
    coinsManager->EnableCoinsView();
}

void LevelCompleteManager::OnNoThanks() {
    if (coinsManager) coinsManager->OnCoinsCollected(0, onNoThanks);
}

void LevelCompleteManager::On2x() {
    if (coinsManager) coinsManager->OnRewarding2XCoins(coin_btns, onNext);
}

void LevelCompleteManager::OnBonusClaim() {
    VariableConstants::rewardCoinsMultiplyer = 15;
    if (coinsManager) coinsManager->OnCoinsCollected(1, onBonusClaimed);
}
