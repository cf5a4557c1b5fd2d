#pragma once
// The throw game's screen UI: its panels and texts, the tutorial's first press, the health
// bar's colours and the hand-over of a won game to the mini-game shell.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class UiManager : public Singleten<UiManager> {
    WM_COMPONENT_NAMED(UiManager, Singleten<UiManager>, "UiManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    using Txt = wm::Ref<wm::Text>;
    Obj LevelCompleteScreen, LevelFailScreen, giftScreen, mainMenu, homeScreen;
    Obj bloodScreen, blinkScreen, tutorial, uiBgImg, restartBtn, tapToPlay, aimIdleImg, aimSetup, otherUi;
    Obj damageMaxSc, bonusMaxSc;
    Obj outOfCashScreen, maxPurchaseLimitReachedScreen;
    Obj gifts, cashAnimationObject;
    Txt levelText, opponentsCountText, cashText, damageUpgradeText, damageUpgradeCashRequiredText;
    Txt bonusUpgradeText, bonusUpgradeCashRequiredText;
    Txt rewardText, bonusText, totalText;
    wm::Ref<wm::Image> playerFiller;
    bool firstTime = true, firstTime1 = true;

    void Awake() override;
    void Update() override;
    void PlayerHealthBarEffect();
    // One blow to the player: the blood screen blinks and the health bar loses one of
    // `chances` shares. Returns the fill left.
    float HurtPlayer(int chances);
    void bloodScreenOff();
    // Hides the player's health bar (its parent).
    void HidePlayerHealth();
    void OnLevelCompleted();
    void ShowLevelComplete();
    void ShowOpponentsCount(int alive, int total);

private:
    void FillTexts();
    void TintHealthBar(const wm::Color& colour);

    wm::TweenHandle blinkTween;
};

}  // namespace ThrowGame
