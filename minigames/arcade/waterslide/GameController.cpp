/*
 * Runs the race as a set of states, each with its own canvas: the menu resets the racers, the game
 * state counts down and releases them, and the end states only change what is shown. During the
 * game each frame ranks the player by spline progress and saves the rank, which SetRankinUI later
 * reads for the finish board. The first entry of `followers` must be the player's. Coins are
 * static and stored in the preferences.
 */
#include "minigames/arcade/waterslide/GameController.h"

#include "core/PKeyValue.h"
#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "minigames/arcade/waterslide/AIManager.h"
#include "minigames/arcade/waterslide/MyUtils.h"
#include "minigames/arcade/waterslide/PlayerController.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(GameController)

namespace {
// Statics outlive the scene's objects, so their starting values are registered for the reset.
const bool reset [[maybe_unused]] = wm::StaticReset::Add("WaterSlide.GameController", [] {
    GameController::gameState = GameState::MENU;
    GameController::COINS = 0;
});
const wm::Color kYouColour{1, 0.92156863f, 0.015686275f, 1};
}  // namespace

void GameController::BindMethods(wm::MethodTable& t) {
    t.Add("SetMenu", &GameController::SetMenu);
    t.Add("SetGame", &GameController::SetGame);
    t.Add("SetLevelComplete", &GameController::SetLevelComplete);
    t.Add("SetGameover", &GameController::SetGameover);
    t.Add("CameraJump", &GameController::CameraJump);
}

void GameController::visit(wm::FieldVisitor& v) {
    v.field("aiManager", aiManager);
    v.field("playerController", playerController);
    v.field("cameraMenuPosition", cameraMenuPosition);
    v.field("cameraJumpingPosition", cameraJumpingPosition);
    v.field("cameraBrain", cameraBrain);
    v.field("virtualCam", virtualCam);
    v.field("cameraLookPlayer", cameraLookPlayer);
    v.field("MENU", MENU);
    v.field("GAME", GAME);
    v.field("LEVELCOMPLETE", LEVELCOMPLETE);
    v.field("GAMEOVER", GAMEOVER);
    v.field("timerText", timerText);
    v.field("liveRankingText", liveRankingText);
    v.field("yourRankText", yourRankText);
    v.field("coinTexts", coinTexts);
    v.field("followers", followers);
    v.field("progressionSlider", progressionSlider);
    v.field("namesList", namesList);
    v.field("rankList", rankList);
    v.field("virtualCameras", virtualCameras);
}

void GameController::Awake() {
    // The saved total must be loaded first, because UpdateCoinsTexts writes `COINS` straight back
    // to the preferences.
    COINS = wm::PlayerPrefs::GetInt("COINS", 0);
    UpdateCoinsTexts();
}

void GameController::Start() {
    if (const std::string fault = SceneFault(); !fault.empty()) wm::Log::Error("the water slide: " + fault);
    mainCamera = wm::Camera::main();
    // Show uses the state's number as an index here, so the order has to match GameState, and the
    // list must be filled before SetMenu.
    canvases = {MENU, GAME, LEVELCOMPLETE, GAMEOVER};
    SetMenu();
}

std::string GameController::SceneFault() const {
    if (followers.empty() || !followers[0]) return "the player's follower is missing";
    if (namesList.size() < followers.size()) return "the finish board has fewer rows than racers";
    return "";
}

void GameController::Update() {
    // While the jump camera is on, the frame ends here and the ranking stands still.
    if (cameraLookPlayer) {
        if (mainCamera && playerController) mainCamera->transform()->LookAt(playerController->transform()->position());
        return;
    }
    if (gameState == GameState::GAME) RankPlayers();
}

void GameController::Show(GameState state) {
    gameState = state;
    MyUtils::HideAllCGs(canvases);
    const size_t at = static_cast<size_t>(state);
    if (at < canvases.size()) MyUtils::EnableCG(canvases[at].get());
}

void GameController::SetMenu() {
    Show(GameState::MENU);
    // The brain is switched off before the camera is placed by hand.
    if (cameraBrain) cameraBrain->SetEnabled(false);
    if (mainCamera && cameraMenuPosition) {
        mainCamera->transform()->SetPosition(cameraMenuPosition->position());
        mainCamera->transform()->SetRotation(cameraMenuPosition->rotation());
    }
    if (playerController) playerController->Reset();
    if (aiManager) aiManager->Reset();
    // The previous zoom is stopped first, otherwise two coroutines would pull the same field of
    // view towards different targets.
    StopCoroutine(zoom_);
    zoom_ = StartCoroutine(LerpCameraFOV(kMenuFov));
    // Read after the player's reset, so the slider shows the progress left by it.
    if (progressionSlider) progressionSlider->SetValue(static_cast<float>(PlayerProgress()));
}

void GameController::SetGame() {
    Show(GameState::GAME);
    if (cameraBrain) cameraBrain->SetEnabled(true);
    StopCoroutine(zoom_);
    zoom_ = StartCoroutine(LerpCameraFOV(kGameFov));
    StartCoroutine(TimerCoroutine());
}

void GameController::SetLevelComplete() {
    Show(GameState::LEVELCOMPLETE);
    StopCameraJump();
}

void GameController::SetGameover() { Show(GameState::GAMEOVER); }

wm::Coroutine GameController::LerpCameraFOV(float targetFOV) {
    // Each frame closes 5% of the gap left, so the zoom slows as it nears: from 60 to 70 it goes
    // 60.5, then 60.975. It stops within 0.1, as it would never quite arrive.
    while (virtualCam && std::abs(virtualCam->fieldOfView - targetFOV) > 0.1f) {
        virtualCam->fieldOfView += (targetFOV - virtualCam->fieldOfView) * 0.05f;  // per frame, as the rig did
        co_await wm::NextFrame{};
    }
}

wm::Coroutine GameController::TimerCoroutine() {
    // The text's parent is the panel, shown for the three counts and hidden before the player and
    // the rivals are let go together.
    wm::GameObject* panel = timerText && timerText->transform()->parent()
                                ? timerText->transform()->parent()->gameObject() : nullptr;
    if (panel) panel->SetActive(true);
    for (int count = 3; count >= 1; --count) {
        if (timerText) timerText->text = std::to_string(count);
        co_await wm::WaitForSeconds{kCountStep};
    }
    if (panel) panel->SetActive(false);
    if (playerController) playerController->Go();
    if (aiManager) aiManager->ReleaseAIs();
}

double GameController::PlayerProgress() const {
    return !followers.empty() && followers[0] ? followers[0]->percent() : 0.0;
}

std::string GameController::RankLabel(int rank) {
    switch (rank) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return std::to_string(rank) + "th";
    }
}

void GameController::RankPlayers() {
    const double mine = PlayerProgress();
    // Starts from last place and moves up one for each rival strictly behind: with 5 racers and 3
    // behind, the rank is 2. A tie or a missing follower does not improve it.
    rank = static_cast<int>(followers.size());
    for (size_t i = 1; i < followers.size(); ++i)
        if (followers[i] && mine > followers[i]->percent()) --rank;
    const std::string label = RankLabel(rank);
    if (liveRankingText) liveRankingText->text = label;
    if (progressionSlider) progressionSlider->SetValue(static_cast<float>(mine));
    if (yourRankText) yourRankText->text = "Your Rank: " + label;
    // Written on each ranked frame, so the last value before the state changes is the one the
    // finish board gets.
    wm::PlayerPrefs::SetInt("PlayerRank", rank);
}

std::string GameController::GetRank(const wm::SplineFollower* follower) const {
    if (!follower) return "";
    int behind = 0;
    // The follower is in the list too, but is never behind itself. Tied racers share the lower
    // place: two level at the front of 4 are both 2nd.
    for (const auto& other : followers)
        if (other && other->percent() < follower->percent()) ++behind;
    return RankLabel(static_cast<int>(followers.size()) - behind);
}

void GameController::UpdateCoinsTexts() {
    for (const auto& text : coinTexts)
        if (text) text->text = std::to_string(COINS);
    wm::PlayerPrefs::SetInt("COINS", COINS);
}

void GameController::CameraJump() {
    // The brain goes off so that the fixed position holds; Update then only turns the camera
    // towards the player until StopCameraJump.
    if (cameraBrain) cameraBrain->SetEnabled(false);
    if (mainCamera) {
        if (cameraJumpingPosition) mainCamera->transform()->SetPosition(cameraJumpingPosition->position());
        mainCamera->fieldOfView = kMenuFov;
    }
    cameraLookPlayer = true;
}

void GameController::StopCameraJump() {
    if (cameraBrain) cameraBrain->SetEnabled(true);
    cameraLookPlayer = false;
}

void GameController::SetRankinUI() {
    const int finished = wm::PlayerPrefs::GetInt("PlayerRank", 0);
    const int rows = static_cast<int>(namesList.size());
    // A rank the board has no row for marks none.
    if (finished >= 1 && finished <= rows && namesList[finished - 1]) {
        // This must come before the shared table is filled, since `name` reads the row's text and
        // would otherwise pass on the old one.
        namesList[finished - 1]->text = "You";
        namesList[finished - 1]->color = kYouColour;
    }
    VariableConstants::IS_MOTHER_WIN_IN_MINIGAME = finished == 1;
    auto* store = StoreManager::Instance();
    if (!store) return;
    auto& shared = store->diaperCollectGameKeyValues;
    // One heading row and three places.
    if (shared.size() < 4) shared.resize(4);
    auto name = [&](int row) { return row >= 0 && row < rows && namesList[row] ? namesList[row]->text : std::string(); };
    shared[0] = {"PLAYER", "RANK"};
    const char* places[] = {"1ST", "2ND", "3RD"};
    for (int row = 0; row < 3; ++row) shared[row + 1] = {name(row), places[row]};
    // A player outside the first three takes the last row: at rank 5 the table shows 1ST, 2ND and
    // then the player's row with 5TH.
    if (finished >= 4) shared[3] = {name(finished - 1), std::to_string(finished) + "TH"};
}

}  // namespace WaterSlide
