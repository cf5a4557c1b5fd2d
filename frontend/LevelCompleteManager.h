#pragma once
// The level-complete screen: pays the level's coins through its coin counter, offers the
// 2x reward ad, shows the title, the traits the level raised, the badge and the level bar,
// opens the bonus gift box, and hands control back to the caller through one Next callback.

#include <functional>
#include <memory>
#include <vector>

#include "core/CoinsManager.h"
#include "core/Singleton.h"
#include "core/StoryLevelTrait.h"
#include "engine/anim/Animator.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/TraitItemUI.h"

class LevelCompleteManager : public Singleton<LevelCompleteManager> {
    WM_COMPONENT(LevelCompleteManager, Singleton<LevelCompleteManager>)
public:
    using Call = std::function<void()>;
    static constexpr const char* kBonusTitle = "Bonus Level \nUnlocked!";

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Scene objects and state, in declaration order.
    wm::Ref<wm::GameObject> btn_2x, btn_no_thanks, btn_next, level_complete_panel, lc_canvas, lc_hands, coins_popup;
    wm::Ref<CoinsManager> coins_manager;
    wm::Ref<wm::GameObject> lc_particles;
    float current_leveltime = 0;  // −1: no time limit
    Call OnBtnNext;
    Call onBtnNoThanks;  // kept, never run
    wm::Ref<wm::GameObject> particlePanel, coin_btns;
    wm::Ref<wm::Text> level_title;
    int c_level_id = 0;
    wm::Ref<wm::GameObject> storylevelBar;
    wm::Ref<wm::Text> txtCoinsGiven;
    int rewardCoins = 0;
    std::shared_ptr<wm::Sprite> currentBadge, nextBadgeLock, nextBadgeUnlocked;
    wm::Ref<wm::Image> badge;
    wm::Ref<wm::GameObject> welldone;
    wm::Ref<wm::Animator> redboxAnimated;
    std::vector<wm::Ref<wm::GameObject>> bonusPopupObjects, normalObjects;
    wm::Ref<wm::GameObject> btnTaptoOpen, traitPanel;
    wm::Ref<wm::Text> titleTrait, traitDescription;
    std::vector<TraitItemUI> traitItems;  // one row per trait the level raises
    Call onBonusRewarded;
    bool isSkipNextButton = false;  // mini-game mode: the screen closes itself once paid
    wm::Ref<wm::GameObject> diapersCollectPanel, btnReplay;
    std::vector<float> coinsGetOffsets;  // by screen class
    wm::Ref<wm::RectTransform> gotCoinsOffset;

    // Opens the screen for level `level_id` with `lt` seconds of level time; onStart runs
    // at once, onBtnNext when Next is pressed online, onBonusClaimed after the gift box.
    void ShowCompleteDialog(int level_id, float lt, Call onStart, Call onBtn2x, Call onBtnNoThanks, Call onBtnNext,
                            Call onBonusClaimed);
    // Next: online, hands back once and closes; offline, the network error.
    void CloseCompleteDialog();
    // After the house's store tutorial that follows the gift box.
    void ShowNext();
    void HideCompleteCanvas();
    // The reward of the level from the time left: 40, 50 or 60, or 100 without a limit.
    void SetupPopupObjects();

    // Button handlers.
    void On2xCoins();
    void OnNoThanksClick();
    void onTaptoOpen();
    void OnBtnClaim();
    void OnReplayButtonClick(int requirdKeys);
    void PlayMiniGame(int index);

    void OnEnable() override;
    void Start() override;

private:
    static bool BonusMode();
    static bool SkipMode();
    static bool MiniGameMode();
    // Whether the 2x offer is open: not on the first two levels of the first plan.
    static bool TwoXAllowed();

    void ChooseTitle();
    void WireButtons();
    void ButtonSetup();
    // The lesson of the finished story level: its texts and one row per trait it raises, each
    // raise saved; `silent` saves the raises and shows nothing.
    void TraitStep(bool silent);
    void ShowTraitRow(size_t row, const TraitAmount& gain, const std::string* icon);
    void ShowLevelBar();
    void BadgeStep();
    // Pays `val` (0 the reward, 1 the 2x or the bonus) and runs `done` when the icons are in.
    void Pay(int val, Call done);
    // What follows a payment that did not go through the ad: close in mini-game mode, else Next.
    void AfterPayment();

    // Called by name after delays.
    void ButtonTransition();
    void InteractionTimer();
    void DestroyScreen();
    void ReloadMiniGame();

    bool closed_ = false;  // Next has handed back
};
