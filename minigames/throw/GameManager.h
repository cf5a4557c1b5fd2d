#pragma once
// The throw game's manager: tuning, the level loaded by resource path, the opponents still
// standing, the run's cash banked and the level's end. Operations are split over
// GameManager_levels.cpp (start and level loading), GameManager_end.cpp (win, loss,
// reloads and the way home), GameManager_menus.cpp (upgrades, sensitivity, collect) and
// GameManager_gifts.cpp (gifts and the level-complete count-up).

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/Text.h"
#include "minigames/throw/Singleten.h"

namespace ThrowGame {

class GameManager : public Singleten<GameManager> {
    WM_COMPONENT_NAMED(GameManager, Singleten<GameManager>, "ThrowGame.GameManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    glm::vec3 conflettiPos{0};
    int totalLevels = 2;
    int currentLevelIndex = 0;
    int bossIndex = 0;
    wm::Ref<wm::GameObject> currentLevel;
    bool autoLoad = true;
    bool testing = false;
    int testLevelNo = 1;
    int bossLevelPlayerChances = 4;
    int bossLevelBossChances = 10;
    int otherLevelPlayerChances = 3;
    int aliveOpponents = 0;
    int totalOpponents = 0;
    float bloodBlinkTime = 0.075f;
    int opponentChances = 3;
    float explosiveOppenentsMoveSpeed = 0.6f;
    float otherOppenentsMoveSpeed = 0.7f;
    bool gameFail = false;
    bool levelCompleted = false;
    // The category table (scene data): body chances, head chances, power and reward.
    int E1_bodyChances = 0, E1_headChances = 0, E1_power = 0, E1_reward = 0;
    int E2_bodyChances = 0, E2_headChances = 0, E2_power = 0, E2_reward = 0;
    int E3_bodyChances = 0, E3_headChances = 0, E3_power = 0, E3_reward = 0;
    int EF_bodyChances = 0, EF_headChances = 0, EF_power = 0, EF_reward = 0;
    int B1_bodyChances = 0, B1_headChances = 0, B1_power = 0, B1_reward = 0;
    int B2_bodyChances = 0, B2_headChances = 0, B2_power = 0, B2_reward = 0;
    std::vector<int> DamageUpgrades, BonusUpgrades, CashRequiredForUpgrades;

    void Awake() override;
    void Start() override;

    // The resource the stored progress names; a level number below 0 counts as 0.
    std::string LevelResourcePath();
    void LoadLevel();
    void LoadFromTopToPlayBtn();
    void LevelComplete(float delay);
    void ActiveUi();
    void LevelFail(float delay);
    void GameOver();
    wm::GameObject* PlayParticles(wm::GameObject* particle, const glm::vec3& position, float life);
    void SceneReload(float delay);
    void Retry(float delay) { SceneReload(delay); }
    void NextLevel() { SceneReload(0); }
    void ReloadTheScene();
    void AtiveHomescene();
    void PauseSpline();
    void OpenMainMenu();
    // The menu's way back to play: time and sound come back with it.
    void LoadFromTopToPlay();

    // The camera rig (the main camera's parent) shakes; `then` runs when it has settled.
    static void ShakeCameraRig(float seconds, float strength, std::function<void()> then = {});
    // The player's last share of health is gone: the rig is pushed back, the camera shakes
    // and the fail screen follows, 1.2 s after the blow or, `afterShake`, after the shake.
    void PlayerDefeated(bool afterShake);

    // Switches the aim drag on the aim pivot on or off.
    static void SetAimInput(bool enabled);

    // Kills that bring the standing count to 0 complete the level.
    void CountKill();

private:
    void AdvanceStoredLevel();
    void ShowLevel(bool shown);

    // The game's own menus: upgrades, sensitivity and the level-complete collect
    // (GameManager_menus.cpp).
public:
    static void BindMenuMethods(wm::MethodTable& t);
    void visitMenus(wm::FieldVisitor& v);
    wm::Ref<wm::Text> senText;
    wm::Ref<class TouchCtrl> touchScript;  // the aim input whose sensitivity the menu changes
    wm::Ref<class CutSceneManager> cutScene;  // the intro that loops while the main menu is open
    float value = 0;
    // The upgrade and end-screen buttons pass their own scene path.
    void UpgradeDamage(const std::string& button = {});
    void UpgradeBonus(const std::string& button = {});
    void ActivateOutOfCashScreen();
    void ActivateMaxPurchaseLimitReachedScreen();
    void DeActivateAlertScreen();
    void IncreaseSensitivity();
    void DecreaseSensitivity();
    void CollectCash(const std::string& button = {});
    void MainMEnu(const std::string& button = {});
    wm::Coroutine changeValueOverTime(float delay, float from, float to, float duration, int id);

private:
    // One upgrade's table, stored step and stored value; the damage one also arms the weapon.
    struct Upgrade;
    void BuyUpgrade(const Upgrade& upgrade, const std::string& button);
    void BuyStep(const Upgrade& upgrade, const std::string& button);
    void ShowUpgradeTexts();
    void StepSensitivity(float step);
    void ShowSensitivity();
    wm::CoroutineId cashAddCo = 0;

    // The gifts a block of five levels unlocks and the level-complete screen's count-up
    // (GameManager_gifts.cpp).
public:
    static void BindGiftMethods(wm::MethodTable& t);
    // Raised after every upgrade attempt: the upgrade buttons grey out what cannot be paid.
    static wm::Event<> upgradeColorAction;
    void GiftSc();
    void GiftUnlockingScreen();
    void ActiveGiftScreen();
    void UseIt();
    void ActiveMainMenu();
    void TweenEffectOnLevelCompleteScreenTexts();
    // A won level's own end screen, before the shell's: the unlocked gift after a boss,
    // else the count-up of the run's cash with the gift's progress.
    void ShowLevelEndScreens();
    // The gift-progress count-up writes the current gift's fill.
    void ShowGiftProgress(float fill);
    // A used gift stays on the weapon: from the green skin's gift on, every start dresses it.
    void WearGiftSkin();

private:
    class GiftReferences* CurrentGift(bool show);
    wm::CoroutineId changeValCo = 0;
};

}  // namespace ThrowGame
