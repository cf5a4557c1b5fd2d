#pragma once
// How the autoplayer plays a night chore's close-up, as a person would from what the chore's
// camera shows: a finger stroked back and forth across the surface to wipe, the floating stick
// pushed towards the nearest dirt, each suitcase piece dragged onto the slot of its ID.

#include <glm/vec2.hpp>

namespace wm {

class ChoreGuidance {
public:
    // Feeds this frame's touch when a chore's close-up is up; false (and the finger lifted)
    // when none is.
    bool Play();

private:
    bool Wipe();
    bool Vacuum();
    bool Pack();
    void Touch(glm::vec2 at);
    void Lift();

    bool down_ = false;
    glm::vec2 last_{0};
    int stroke_ = 0;
    int dragFrame_ = -1;  // frame of the running drag of a piece; -1 between drags
    glm::vec2 dragFrom_{0}, dragTo_{0};
};

}  // namespace wm
