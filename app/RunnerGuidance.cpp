#include "app/RunnerGuidance.h"

#include <string>
#include <vector>

#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiQuery.h"
#include "minigames/arcade/MGUIController.h"
#include "engine/core/World.h"
#include "minigames/arcade/runner/BoxOpenController.h"
#include "minigames/arcade/runner/UIManager.h"

namespace wm {

namespace {
using VC = VariableConstants;

// A visible, interactable button that reads exactly `label`.
Button* Shown(const std::string& label) {
    for (Button* b : UiQuery::VisibleButtons())
        if (b->interactable() && UiQuery::LabelOf(b->gameObject()) == label) return b;
    return nullptr;
}

int Coins() { return PlayerPrefs::GetInt(VC::PLAYER_COINS, 0); }
int Keys() { return PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, 0); }
}  // namespace

RunnerGuidance::Kind RunnerGuidance::Running() {
    if (RunnerGame::UIManager::Instance()) return Kind::Runner;
    if (MGUIController::Instance()) return Kind::MiniGame;
    return Kind::None;
}

bool RunnerGuidance::Active() const { return kind_ != Kind::None || Running() != Kind::None; }

void RunnerGuidance::Begin(Kind kind) {
    kind_ = kind;
    coinsAtStart_ = Coins();
    keysAtStart_ = Keys();
    bonus_ = VC::CURRENT_BONUS_LEVEL + 1;
    miniGame_ = VC::CURRENT_MINI_GAME;
    continued_ = false;
}

// The story's switch has begun once the relay scene is loading or loaded.
bool RunnerGuidance::Leaving() const { return SceneManager::GetActiveScene().name() == "SceneSwitcher"; }

RunnerGuidance::Outcome RunnerGuidance::Step() {
    if (kind_ == Kind::None) Begin(Running());
    Outcome out = kind_ == Kind::Runner ? StepRunner() : StepMiniGame();
    if (out.done) kind_ = Kind::None;
    return out;
}

RunnerGuidance::Outcome RunnerGuidance::StepRunner() {
    Outcome out;
    if (Leaving() || !RunnerGame::UIManager::Instance()) {
        out.done = true;
        out.answer = {{"bonus", bonus_}, {"coins", Coins() - coinsAtStart_}, {"keys", Keys() - keysAtStart_}};
        return out;
    }
    for (const char* label : {"Tap to play", "Open", "Watch an ad for keys", "Claim"})
        if ((out.tap = Shown(label))) return out;
    // The box claimed (or never offered), the finish panel's own button ends the level.
    if (World::FindObjectOfType<RunnerGame::BoxOpenController>()) return out;
    if (!continued_ && (out.tap = Shown("Claim and continue"))) continued_ = true;
    return out;
}

RunnerGuidance::Outcome RunnerGuidance::StepMiniGame() {
    Outcome out;
    if (Leaving() || (!MGUIController::Instance() && !VC::IS_PLAYING_MINIGAME)) {
        out.done = true;
        out.answer = {{"minigame", miniGame_}, {"coins", Coins() - coinsAtStart_}};
        return out;
    }
    if ((out.tap = Shown("OK")) || (out.tap = Shown("No thanks"))) return out;
    if (VC::IS_MINIGAME_POPUP_CLOSE) out.tap = Shown("Finish");  // the stand-in game's whole play
    return out;
}

}  // namespace wm
