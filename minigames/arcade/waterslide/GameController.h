#pragma once
// The water-slide race: its states and their canvases, the camera, the start countdown, the
// player's live rank among the followers, the finish board and the race's own coin counter.

#include <string>
#include <vector>

#include "engine/anim/SplineFollower.h"
#include "engine/core/GameObject.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace wm {
class Camera;
class CameraBrain;
class VirtualCamera;
}  // namespace wm

namespace WaterSlide {

class AIManager;
class PlayerController;

enum class GameState { MENU = 0, GAME = 1, LEVELCOMPLETE = 2, GAMEOVER = 3 };

class GameController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(GameController, wm::MonoBehaviour, "WaterSlide.GameController")
public:
    static constexpr float kCountStep = 0.75f;
    static constexpr float kMenuFov = 60, kGameFov = 23;
    static inline GameState gameState = GameState::MENU;
    static inline int COINS = 0;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void SetMenu();
    void SetGame();
    void SetLevelComplete();
    void SetGameover();
    void RankPlayers();
    std::string GetRank(const wm::SplineFollower* follower) const;
    void UpdateCoinsTexts();
    void CameraJump();
    void StopCameraJump();
    void SetRankinUI();
    // "1st", "2nd", "3rd", otherwise the number and "th".
    static std::string RankLabel(int rank);
    // The scene data the race cannot run on (no follower, fewer board rows than racers);
    // empty when sound.
    std::string SceneFault() const;

    wm::Ref<AIManager> aiManager;
    wm::Ref<PlayerController> playerController;
    wm::Ref<wm::Transform> cameraMenuPosition, cameraJumpingPosition;
    wm::Ref<wm::CameraBrain> cameraBrain;
    wm::Ref<wm::Camera> virtualCam;  // the lens the zoom animates
    wm::Ref<wm::Camera> mainCamera;
    bool cameraLookPlayer = false;
    wm::Ref<wm::CanvasGroup> MENU, GAME, LEVELCOMPLETE, GAMEOVER;
    std::vector<wm::Ref<wm::CanvasGroup>> canvases;
    wm::Ref<wm::Text> timerText, liveRankingText, yourRankText;
    std::vector<wm::Ref<wm::Text>> coinTexts;
    std::vector<wm::Ref<wm::SplineFollower>> followers;
    wm::Ref<wm::Slider> progressionSlider;
    std::vector<wm::Ref<wm::Text>> namesList, rankList;
    int rank = 0;
    std::vector<wm::Ref<wm::GameObject>> virtualCameras;

private:
    void Show(GameState state);
    wm::Coroutine LerpCameraFOV(float targetFOV);
    wm::Coroutine TimerCoroutine();
    double PlayerProgress() const;
    wm::CoroutineId zoom_ = 0;
};

}  // namespace WaterSlide
