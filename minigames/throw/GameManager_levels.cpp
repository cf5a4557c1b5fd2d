/*
 * Turns saved progress into a playable level: it picks a prefab, instantiates it and switches the
 * scene's panels and weapon to match. Start drives this, calling LoadLevel when autoLoad is set
 * and finishing in LoadFromTopToPlayBtn. LoadLevel asks LevelResourcePath for the prefab's path,
 * which also updates currentLevelIndex or bossIndex, and leaves the new level inactive until
 * ShowLevel turns it on. Preferences, UiManager, ReferenceManager and ThrowWeaponController are
 * looked up at each use and checked for null, so a scene lacking one of them skips just that part
 * of the work.
 */
#include <algorithm>
#include <climits>
#include <string>

#include "core/SetShown.h"
#include "engine/core/World.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(GameManager)

namespace {

void SetText(const wm::Ref<wm::Text>& text, const std::string& words) {
    if (text) text->text = words;
}

// Activates the text's parent object rather than the text itself; a text without a parent is left
// alone.
void ShowParentOf(const wm::Ref<wm::Text>& text) {
    if (text && text->transform()->parent()) text->transform()->parent()->gameObject()->SetActive(true);
}

// A remainder that stays within 0..n-1 whatever the sign of the stored number.
int Wrap(int value, int n) { return ((value % n) + n) % n; }

}  // namespace

// Ties text names to methods so they can be called by name. The menus code passes "AtiveHomescene"
// to Invoke as text, so renaming a method here means keeping its text in step with such callers.
void GameManager::BindMethods(wm::MethodTable& t) {
    t.Add("ActiveUi", &GameManager::ActiveUi);
    t.Add("GameOver", &GameManager::GameOver);
    t.Add("ReloadTheScene", &GameManager::ReloadTheScene);
    t.Add("AtiveHomescene", &GameManager::AtiveHomescene);
    t.Add("NextLevel", &GameManager::NextLevel);
    t.Add("Retry", &GameManager::Retry);
    t.Add("PauseSpline", &GameManager::PauseSpline);
    t.Add("OpenMainMenu", &GameManager::OpenMainMenu);
    // The text differs from the method it reaches: this name calls LoadFromTopToPlay, while Start
    // calls LoadFromTopToPlayBtn directly.
    t.Add("LoadFromTopToPlayBtn", &GameManager::LoadFromTopToPlay);
    BindMenuMethods(t);
    BindGiftMethods(t);
}

// Hands each field to the visitor together with its name as text. The fields used by the menus are
// passed on through visitMenus, so a new field belongs in one of the two lists, not both.
void GameManager::visit(wm::FieldVisitor& v) {
    v.field("conflettiPos", conflettiPos);
    v.field("totalLevels", totalLevels);
    v.field("currentLevelIndex", currentLevelIndex);
    v.field("bossIndex", bossIndex);
    v.field("currentLevel", currentLevel);
    v.field("autoLoad", autoLoad);
    v.field("testing", testing);
    v.field("testLevelNo", testLevelNo);
    v.field("bossLevelPlayerChances", bossLevelPlayerChances);
    v.field("bossLevelBossChances", bossLevelBossChances);
    v.field("otherLevelPlayerChances", otherLevelPlayerChances);
    v.field("aliveOpponents", aliveOpponents);
    v.field("totalOpponents", totalOpponents);
    v.field("bloodBlinkTime", bloodBlinkTime);
    v.field("opponentChances", opponentChances);
    v.field("explosiveOppenentsMoveSpeed", explosiveOppenentsMoveSpeed);
    v.field("otherOppenentsMoveSpeed", otherOppenentsMoveSpeed);
    v.field("gameFail", gameFail);
    v.field("levelCompleted", levelCompleted);
    v.field("E1_bodyChances", E1_bodyChances);
    v.field("E1_headChances", E1_headChances);
    v.field("E1_power", E1_power);
    v.field("E1_reward", E1_reward);
    v.field("E2_bodyChances", E2_bodyChances);
    v.field("E2_headChances", E2_headChances);
    v.field("E2_power", E2_power);
    v.field("E2_reward", E2_reward);
    v.field("E3_bodyChances", E3_bodyChances);
    v.field("E3_headChances", E3_headChances);
    v.field("E3_power", E3_power);
    v.field("E3_reward", E3_reward);
    v.field("EF_bodyChances", EF_bodyChances);
    v.field("EF_headChances", EF_headChances);
    v.field("EF_power", EF_power);
    v.field("EF_reward", EF_reward);
    v.field("B1_bodyChances", B1_bodyChances);
    v.field("B1_headChances", B1_headChances);
    v.field("B1_power", B1_power);
    v.field("B1_reward", B1_reward);
    v.field("B2_bodyChances", B2_bodyChances);
    v.field("B2_headChances", B2_headChances);
    v.field("B2_power", B2_power);
    v.field("B2_reward", B2_reward);
    v.field("DamageUpgrades", DamageUpgrades);
    v.field("BonusUpgrades", BonusUpgrades);
    v.field("CashRequiredForUpgrades", CashRequiredForUpgrades);
    visitMenus(v);
}

// The opponent gets one chance more than the stored lives, so 3 stored lives give opponentChances
// 4. Without Preferences the field keeps the value it already had.
void GameManager::Awake() {
    // A tampered count at the top of an int stays there rather than wrapping.
    if (auto* prefs = Preferences::Instance()) opponentChances = std::min(prefs->OpponentLives(), INT_MAX - 1) + 1;
    if (auto* ui = UiManager::Instance()) {
        ShowParentOf(ui->opponentsCountText);
        ShowParentOf(ui->cashText);
    }
}

void GameManager::Start() {
    Singleten<GameManager>::Start();
    ShowSensitivity();
    // Must precede the branches below, which act on currentLevel; LoadLevel leaves it inactive and
    // they decide whether it shows.
    if (autoLoad) LoadLevel();
    auto* prefs = Preferences::Instance();
    WearGiftSkin();
    auto* refs = ReferenceManager::Instance();
    auto* ui = UiManager::Instance();
    auto* weapon = ThrowWeaponController::Instance();
    if (refs && refs->playerTargetPoint) refs->playerTargetPoint->gameObject()->SetActive(true);
    // A missing Preferences takes the same route as JustLoaded() equal to 1, and that route does
    // something only when a level is present.
    if (prefs && prefs->JustLoaded() != 1) {
        if (ui) SetShown(ui->mainMenu, false);
        if (weapon) weapon->SetEnabled(true);
        ShowLevel(true);
    } else if (currentLevel) {
        ShowLevel(false);
        if (ui) {
            SetShown(ui->tapToPlay, true);
            SetShown(ui->homeScreen, true);
        }
        if (weapon) weapon->movementLocked = true;
    }
    // Runs after either branch, so its settings have the last word: the home screen ends hidden,
    // the level shown and the weapon enabled.
    LoadFromTopToPlayBtn();
}

// Besides returning a path, this sets currentLevelIndex and, for a boss, bossIndex, so calling it
// is not free of side effects. The stored level counts from 0 while the prefab names count from 1.
std::string GameManager::LevelResourcePath() {
    auto* prefs = Preferences::Instance();
    // At least 1, because Wrap divides by it.
    const int n = std::max(totalLevels, 1);
    if (testing) {
        currentLevelIndex = Wrap(testLevelNo, n);
        // Test mode overwrites the saved level, so the level number read further down already
        // follows testLevelNo: 4 stores 3.
        if (prefs) prefs->SetLevel(std::max(testLevelNo - 1, 0));
    } else {
        // Play starts over after the last level. With 15 levels, stored level 14 gives 15 and
        // stored level 15 gives 1.
        currentLevelIndex = Wrap(prefs ? prefs->Level() : 0, n) + 1;
    }
    // Only test mode can arrive here with 0: testLevelNo 15 of 15 wraps to 0 and becomes 15.
    if (currentLevelIndex == 0) currentLevelIndex = n;
    const int level = prefs ? prefs->Level() : 0;
    if (prefs && prefs->BossLevel() != 0) {
        // Bosses take turns by the parity of the stored level: 3 gives MonsterB1 and 4 gives
        // MonsterB2.
        bossIndex = level % 2 == 1 ? 1 : 2;
        return bossIndex == 1 ? "FinalizedLevels/MonsterB1" : "FinalizedLevels/MonsterB2";
    }
    return "FinalizedLevels/Level" + std::to_string(currentLevelIndex);
}

// Replaces the current level with the one saved progress asks for. The old level is destroyed
// before the new prefab is loaded, so a failed load leaves no earlier level to fall back on.
void GameManager::LoadLevel() {
    if (currentLevel) wm::World::DestroyImmediate(currentLevel.get());
    const std::string path = LevelResourcePath();
    auto* prefs = Preferences::Instance();
    auto* ui = UiManager::Instance();
    const bool boss = prefs && prefs->BossLevel() != 0;
    // The label counts on past the last prefab: with 15 levels, stored level 15 reads "LEVEL 16"
    // while Level1 is loaded. Adding 1LL widens the sum, so a stored INT_MAX does not overflow. A
    // boss label carries no number.
    if (ui) SetText(ui->levelText, boss ? "BOSS " : "LEVEL " + std::to_string((prefs ? prefs->Level() : 0) + 1LL));
    if (boss)
        if (auto* weapon = ThrowWeaponController::Instance()) weapon->StopMovement();
    const auto prefab = wm::Resources::Load<wm::Prefab>(path);
    auto* refs = ReferenceManager::Instance();
    wm::GameObject* level = prefab ? wm::Instantiate(prefab, refs ? refs->levelHolder.get() : nullptr) : nullptr;
    if (!level) {
        // The loader has logged what is missing; the player goes home, every saved value kept.
        AtiveHomescene();
        return;
    }
    // Hidden before it becomes currentLevel, so the level does not appear until ShowLevel(true).
    level->SetActive(false);
    currentLevel = level;
}

void GameManager::ShowLevel(bool shown) { SetShown(currentLevel, shown); }

// Puts the scene into play: menus off, game panels on, level shown, weapon enabled and its path
// resumed.
void GameManager::LoadFromTopToPlayBtn() {
    auto* prefs = Preferences::Instance();
    auto* ui = UiManager::Instance();
    // Stored level 0 means the first level. The tutorial then holds the game at time scale 0, and
    // nothing in this method sets it running again.
    if (prefs && prefs->Level() == 0 && ui && ui->tutorial) {
        ui->tutorial->SetActive(true);
        wm::Time::SetTimeScale(0);
    }
    if (ui) {
        SetShown(ui->homeScreen, false);
        if (ui->playerFiller && ui->playerFiller->transform()->parent())
            ui->playerFiller->transform()->parent()->gameObject()->SetActive(true);
        SetShown(ui->aimIdleImg, true);
        SetShown(ui->restartBtn, true);
        ShowParentOf(ui->opponentsCountText);
        ShowParentOf(ui->cashText);
        SetShown(ui->mainMenu, false);
    }
    ShowLevel(true);
    if (auto* weapon = ThrowWeaponController::Instance()) {
        weapon->SetEnabled(true);
        if (weapon->pathFollower) weapon->pathFollower->Resume();
    }
}

}  // namespace ThrowGame
