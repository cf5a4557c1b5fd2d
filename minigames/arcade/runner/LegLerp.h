#pragma once
// One leg of a back-and-forth move: a fraction from 0 to 1 that grows by speed / duration a second.

#include <glm/vec3.hpp>

namespace RunnerGame {

class LegLerp {
public:
    void Begin() { i_ = 0; }
    bool Ended() const { return i_ >= 1; }
    // Advances by one frame and gives the point that far from `from` to `to`.
    glm::vec3 Step(const glm::vec3& from, const glm::vec3& to, float dt, float speed, float duration);

private:
    float i_ = 0;
};

}  // namespace RunnerGame
