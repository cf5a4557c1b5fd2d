#pragma once
// The autoplayer's play in a runner bonus level and in a mini-game scene, from what the
// screen shows: it taps to play, opens the box, watches the ad for keys, claims and goes on;
// in a mini-game it closes the start popup, plays, and declines the doubling offer. In the
// runner it steers by dragging: around the obstacles ahead, else onto the next pickup.

#include <glm/vec2.hpp>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ThrowGuidance.h"

#include "minigames/arcade/stacking/CotManager.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"

namespace wm {

class Button;

class RunnerGuidance {
public:
    struct Outcome {
        Button* tap = nullptr;             // the button to tap this frame
        bool done = false;                 // the level is over and the way back has begun
        nlohmann::ordered_json answer;     // the level's entry in the bot's answer, once done
        std::string error;                 // why the play cannot go on
    };
    // A runner or a mini-game scene is running, or one has just ended.
    bool Active() const;
    Outcome Step();

private:
    enum class Kind { None, Runner, MiniGame };
    static Kind Running();
    void Begin(Kind kind);
    Outcome StepRunner();
    Outcome StepMiniGame();
    // The diaper race: to a pile until the back is full or the pile is empty, then to the
    // drop-offs until the back is empty; stepping out and in when nothing leaves for 2 s.
    void WalkTheRace();
    // The cots game: reads the nearest asking cot's bubble, fetches that kind from its pile
    // and walks into the cot's zone, stepping out and in while the zone rests.
    void WalkTheCots();
    bool Leaving() const;
    // One frame of steering: a finger dragged toward a clear x, lifted once there.
    void Steer();
    void LiftSteeringFinger();

    ThrowGuidance throw_;  // the throw game's aiming and throwing
    Kind kind_ = Kind::None;
    int coinsAtStart_ = 0, keysAtStart_ = 0, bonus_ = 0, miniGame_ = 0;
    bool continued_ = false;
    bool delivering_ = false;
    float lastUnload_ = 0, stepOutUntil_ = 0;
    int carried_ = 0;
    Ref<DiaperGame::ProductGroundPos> pile_;  // the pile it collects from
    Ref<DiaperGame::CotManager> cot_;          // the cot it serves
    bool steering_ = false;  // the steering finger is down
    glm::vec2 steerPoint_{0};
};

}  // namespace wm
