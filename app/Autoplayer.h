#pragma once
// The autoplayer: plays the running level as a person would, from what the screen shows.
// It walks the player with the joystick along the navigation route to the glowing target,
// turns the view onto it, taps "Use", waits while chores and animations play, answers
// dialogs with their default button, and ends when the last level's complete screen offers
// Next and has paid (pressing Next between levels when it plays several), when the level
// fails, when the complete screen offers no Next, or when a level takes longer than its
// time limit. Outside a level it presses the home menu's Play. Call Step once before each frame.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "app/ChoreGuidance.h"
#include "app/DragSortGuidance.h"
#include "app/RunnerGuidance.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"

namespace wm {
class Button;
class GameObject;
class Transform;
class NavMeshAgent;
}  // namespace wm
class FPSPlayer;

namespace wm {

class Autoplayer {
public:
    enum class State { Playing, Completed, Failed };
    struct LevelResult {
        int level = 0;  // the number the level-complete screen shows
        int coins = 0;  // what the level paid into "player_coins"
        nlohmann::ordered_json played;  // a bonus level's or a mini-game's own entry instead
    };
    // Labels of the buttons that answer a dialog the way a player who wants to go on would.
    static const std::vector<std::string>& DefaultAnswers();

    Autoplayer(int levels, double secondsPerLevel);
    ~Autoplayer();
    Autoplayer(const Autoplayer&) = delete;
    Autoplayer& operator=(const Autoplayer&) = delete;

    State Step();
    const std::vector<LevelResult>& results() const { return results_; }
    const std::string& error() const { return error_; }
    // The answer of a finished run: {"completed":true,"level":…,"coins":…} for the last
    // level, with "levels" listing every level when there were several.
    nlohmann::ordered_json Summary() const;

    class Shown;
    class Seen;

private:
    // What the bot heads for: the glowing object and the usable collider it belongs to
    // (none for a spot to walk into).
    struct Target {
        Ref<GameObject> glowing;
        Ref<GameObject> usable;
        Bounds box;
    };

    void BeginLevel(double now);
    bool FinishLevel(double now);
    bool WaitOnScreen(double now, const std::string& what);
    State Fail(std::string why);
    void ReleaseHeldControls();
    void TapButton(Button* button);
    Button* NextHomeworkAnswer(Shown& shown);
    void NoteAGlowUsedInVain(double now);
    bool FollowHint();
    bool FindTarget(Target& found, double now);
    bool FindMarkerTarget(Target& found, const glm::vec3& from, const std::string& tag, double now);
    void Approach(FPSPlayer& player, const Target& target, double now);
    void WalkTowards(FPSPlayer& player, const glm::vec3& goal, GameObject* goalObject, double now);
    bool PlanRoute(FPSPlayer& player, const glm::vec3& goal);
    void Stand();
    void Face(FPSPlayer& player, const glm::vec3& point, bool level);
    glm::vec3 PositionOf(Transform* transform);

    int levels_;
    double limit_;
    std::vector<LevelResult> results_;
    std::string error_;
    std::string waitingFor_ = "the level to start";

    double levelStart_ = -1;
    int coinsAtStart_ = 0;
    bool failedAtStart_ = false;
    double screenSince_ = -1;
    bool leavingScreen_ = false;
    bool standalone_ = false;  // the house ran on its own: the level ended at its completion

    // Controls held into the next frame.
    bool useHeld_ = false;
    bool touchHeld_ = false;
    int dragFrames_ = 0;  // frames of a drag still to go
    glm::vec2 touchPoint_{0};

    // The last use, so a target that keeps glowing while its chore plays is not used again.
    Ref<GameObject> lastUsed_;
    double lastUseTime_ = -100;
    int aimFrames_ = 0;
    double roundUntil_ = -100;  // walking the route round what blocks the aim, until then
    // What the marker's uses tried while it stayed put: a person tries the next thing at the
    // marker when a use did nothing.
    std::vector<GameObject*> tried_;
    glm::vec3 triedAt_{0};  // the guide's point they were tried at
    std::string triedFor_;  // and the step shown then: the same object may serve the next one
    glm::vec3 guide_{0};    // the guide's point of the target aimed at
    glm::vec3 usedAt_{0};   // and of the last use
    std::string usedFor_;   // the step shown at the last use
    // Glowing objects used in vain at the instruction `vainAt_`.
    std::vector<GameObject*> vainGlows_;
    std::string vainAt_;
    int glowTries_ = 0;  // uses in a row of the last glowing object, at the instruction below
    std::string glowUsedAt_;
    double menuTapTime_ = -100;
    std::vector<Button*> homeworkTried_;  // the notebook's answers tapped while it shows

    // The route: corners on the navigation mesh towards the goal, planned by a probe agent.
    Ref<NavMeshAgent> probe_;
    bool planning_ = false;
    std::vector<glm::vec3> route_;
    Ref<GameObject> routeFor_;
    double routeTime_ = -100;
    glm::vec3 lastCheckPosition_{0};
    double lastCheckTime_ = -100;
    double sideStepUntil_ = -100;
    float sideStep_ = 1;  // the joystick's sideways push of the next step aside

    std::unique_ptr<Seen> seen_;  // what the last steps found, while nothing it rests on changed
    RunnerGuidance arcade_;  // bonus levels and mini-games
    State StepArcade(double now);
    ChoreGuidance chores_;  // the night chores' close-ups, played by finger
    DragSortGuidance drags_;  // the drag games, played by finger
};

}  // namespace wm
