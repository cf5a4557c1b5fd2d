#pragma once
// The autoplayer's play in the throw game, from what the screen shows: the first press the
// game asks for, then for each throw a finger on the aim pad dragged until the reticle is
// green on a living opponent (or on the boss), lifted to throw, and a wait while the diaper
// flies and the rig walks. The game's fail screen ends the play with an error.

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace wm {

class ThrowGuidance {
public:
    // A throw-game scene is running.
    static bool Running();
    // One frame of play; a non-empty answer is the error that ends it.
    std::string Step();
    void Reset();

private:
    enum class Phase { Arm, Aim };
    // Where to aim: the nearest living opponent of the group being fought, else the boss.
    static bool PickTarget(glm::vec3& target);
    void Drag(const glm::vec2& pixels);
    void Lift();

    Phase phase_ = Phase::Arm;
    bool down_ = false;
    bool armed_ = false;
    int steadyFrames_ = 0;
    glm::vec2 finger_{0};
    glm::vec3 lastTarget_{0};
    bool haveLast_ = false;
};

}  // namespace wm
