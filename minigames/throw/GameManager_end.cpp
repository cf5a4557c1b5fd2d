/*
 * Carries a level from its last kill or last blow to the end screens, and from there to a reload,
 * the home scene or the menu. A win runs CountKill, LevelComplete and, after a delay, ActiveUi; a
 * loss runs PlayerDefeated, LevelFail and, after a delay, GameOver. The win path saves cash and
 * progress before its delay, so the screens work with stored values that have already moved on.
 * The singletons are looked up on each call and tested, so a scene may lack some of them.
 */
#include <algorithm>
#include <climits>

#include "core/SetShown.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/throw/CutSceneManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/Preferences.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"

namespace ThrowGame {

namespace {
constexpr int kHomeScene = 8;
constexpr float kConfettiLife = 3;
constexpr float kFailDelay = 1.2f;        // from the last blow to the fail screen
constexpr float kDefeatSeconds = 2;       // the push back and the camera's shake
constexpr float kDefeatPushBack = 5;

void SetListener(bool enabled) {
    auto* camera = wm::Camera::main();
    if (auto* listener = camera ? camera->gameObject()->GetComponent<wm::AudioListener>() : nullptr)
        listener->SetEnabled(enabled);
}
}  // namespace

void GameManager::SetAimInput(bool enabled) {
    auto* refs = ReferenceManager::Instance();
    if (!refs || !refs->fps_Holder) return;
    // Every Behaviour on the holder's object is switched, so a component added there goes on and
    // off with the aim.
    for (auto& component : refs->fps_Holder->gameObject()->components())
        if (auto* behaviour = dynamic_cast<wm::Behaviour*>(component.get())) behaviour->SetEnabled(enabled);
}

void GameManager::CountKill() {
    --aliveOpponents;
    if (auto* ui = UiManager::Instance()) ui->ShowOpponentsCount(aliveOpponents, totalOpponents);
    // The flag is set before LevelComplete, so a further kill during the delay cannot bank the
    // cash twice. With two standing, the first kill leaves 1 and returns here; the second leaves 0
    // and wins.
    if (aliveOpponents >= 1 || levelCompleted) return;
    levelCompleted = true;
    LevelComplete(2.5f);
}

void GameManager::LevelComplete(float delay) {
    auto* ui = UiManager::Instance();
    auto* weapon = ThrowWeaponController::Instance();
    auto* prefs = Preferences::Instance();
    if (ui) SetShown(ui->restartBtn, false);
    SetAimInput(false);
    if (weapon) weapon->movementLocked = true;
    // The sum is made in long long and then clamped, since two large int amounts could overflow:
    // 2147483000 plus 1000 is stored as 2147483647, and a negative sum as 0.
    if (prefs && weapon) prefs->SetCash(static_cast<int>(std::clamp<long long>(
                             static_cast<long long>(prefs->Cash()) + weapon->cash, 0, INT_MAX)));
    if (ui) SetShown(ui->aimSetup, false);
    // Kept in a member because ActiveUi plays the confetti again at the same place after the
    // delay.
    if (weapon) conflettiPos = weapon->transform()->position() + glm::vec3(0, 2, 0);
    if (prefs) AdvanceStoredLevel();
    if (auto* refs = ReferenceManager::Instance(); refs && refs->confletti)
        PlayParticles(refs->confletti.get(), conflettiPos, kConfettiLife);
    Invoke("ActiveUi", delay);
}

// A won normal level is followed by the next one, and every fifth by its boss first; a
// won boss keeps the number, so the level after it is the next normal one.
void GameManager::AdvanceStoredLevel() {
    auto* prefs = Preferences::Instance();
    const int level = prefs->Level();
    if (level == INT_MAX) return;  // a tampered count: the level stays rather than wrapping
    if (prefs->BossLevel() == 1) {
        prefs->SetBossLevel(0);
        return;
    }
    // Winning level 4 stores level 5 with the boss flag set. Winning that boss only clears the
    // flag, so level 5 itself comes next, and winning it stores 6 without a boss.
    prefs->SetBossLevel((level + 1) % 5 == 0 ? 1 : 0);
    // This tests the level just won, so the gifts start over after levels 0, 15, 30 and so on.
    if (level % 15 == 0) prefs->SetGiftIndex(0);
    prefs->SetLevel(level + 1);
}

void GameManager::ActiveUi() {
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->movementLocked = true;
    if (auto* refs = ReferenceManager::Instance(); refs && refs->confletti)
        PlayParticles(refs->confletti.get(), conflettiPos, kConfettiLife);
    if (auto* ui = UiManager::Instance()) ui->OnLevelCompleted();
    ShowLevelEndScreens();
}

void GameManager::ShakeCameraRig(float seconds, float strength, std::function<void()> then) {
    auto* camera = wm::Camera::main();
    auto* rig = camera ? camera->transform()->parent() : nullptr;
    // Without a rig there is nothing to shake, but the callback must still run, or a defeat
    // waiting for it would never reach the fail screen.
    if (!rig) {
        if (then) then();
        return;
    }
    auto shake = wm::Tweens::ShakePosition(rig, seconds, glm::vec3(strength));
    if (then) shake->OnComplete(std::move(then));
}

void GameManager::PlayerDefeated(bool afterShake) {
    auto* weapon = ThrowWeaponController::Instance();
    if (weapon && weapon->character) {
        auto* character = weapon->character.get();
        // The push is along the parent's z axis, from where the character stands now: a local z of
        // 1 ends at -4.
        wm::Tweens::LocalMove(character, character->localPosition() - glm::vec3(0, 0, kDefeatPushBack), kDefeatSeconds);
    }
    if (auto* ui = UiManager::Instance()) ui->HidePlayerHealth();
    // Here the fail screen comes after 1.2 s, while the 2 s shake still runs; after the shake it
    // comes at about 3.2 s.
    if (!afterShake) {
        ShakeCameraRig(kDefeatSeconds, 0.2f);
        LevelFail(kFailDelay);
        return;
    }
    // The callback runs seconds later, so it holds a Ref it can test instead of a bare this.
    const wm::Ref<GameManager> self(this);
    ShakeCameraRig(kDefeatSeconds, 0.2f, [self] {
        if (self) self->LevelFail(kFailDelay);
    });
}

void GameManager::LevelFail(float delay) { Invoke("GameOver", delay); }

void GameManager::GameOver() {
    SetAimInput(false);
    if (auto* ui = UiManager::Instance()) {
        SetShown(ui->uiBgImg, true);
        SetShown(ui->otherUi, false);
        SetShown(ui->LevelFailScreen, true);
    }
}

wm::GameObject* GameManager::PlayParticles(wm::GameObject* particle, const glm::vec3& position, float life) {
    if (!particle) return nullptr;
    wm::GameObject* copy = wm::Instantiate(particle);
    if (!copy) return nullptr;
    copy->transform()->SetPosition(position);
    copy->transform()->SetRotation(particle->transform()->rotation());
    // The copy is switched on explicitly, so an inactive object can serve as the template. It
    // destroys itself after `life`, so a caller must not keep the returned pointer longer.
    copy->SetActive(true);
    wm::Destroy(copy, life);
    return copy;
}

// A lost boss level is retried like any other: the boss comes again.
void GameManager::SceneReload(float delay) { Invoke("ReloadTheScene", delay); }

void GameManager::ReloadTheScene() {
    const wm::Scene scene = wm::SceneManager::GetActiveScene();
    // A scene with a negative build index cannot be loaded by number, so its name is used.
    if (scene.buildIndex() >= 0)
        wm::SceneManager::LoadScene(scene.buildIndex());
    else
        wm::SceneManager::LoadScene(scene.name());
}

void GameManager::AtiveHomescene() { wm::SceneManager::LoadScene(kHomeScene); }

void GameManager::PauseSpline() {
    if (auto* weapon = ThrowWeaponController::Instance()) weapon->StopMovement();
}

void GameManager::OpenMainMenu() {
    wm::Time::SetTimeScale(0);
    SetListener(false);
    if (auto* ui = UiManager::Instance()) {
        SetShown(ui->giftScreen, false);
        SetShown(ui->mainMenu, true);
        SetShown(ui->uiBgImg, false);
    }
    if (cutScene) cutScene->SetEnabled(true);
}

void GameManager::LoadFromTopToPlay() {
    // The menu stopped time and sound; play brings both back.
    if (cutScene) cutScene->SetEnabled(false);
    wm::Time::SetTimeScale(1);
    SetListener(true);
    auto* prefs = Preferences::Instance();
    auto* ui = UiManager::Instance();
    if (prefs && prefs->Level() == 0 && ui && ui->tutorial) {
        ui->tutorial->SetActive(true);
        // This has to follow the reset to 1 above, or the tutorial would not hold time still.
        wm::Time::SetTimeScale(0);
    }
    // Any stored value but 1 reloads the scene first; with 1, or without preferences, play goes on
    // in the scene as it is.
    if (prefs && prefs->JustLoaded() != 1) {
        SceneReload(0);
        return;
    }
    LoadFromTopToPlayBtn();
}

}  // namespace ThrowGame
