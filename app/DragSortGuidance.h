#pragma once
// How the autoplayer plays the drag games, as a person would from what their camera shows: it
// presses an item not yet in place, moves it a little, sees which slots light up or appear for
// it, drags it onto the nearest and lets go there; while the helping hand shows, it makes the
// drag the hand makes.

#include <glm/vec2.hpp>

namespace wm {

class Camera;

class DragSortGuidance {
public:
    // Feeds this frame's touch when a drag game is up; false (and the finger lifted) when none is.
    bool Play();
    // The row sort's board says every row is sorted.
    static bool RowsSorted();

private:
    enum class Phase { Choose, Press, Aim, Drag, Hold, Rest };
    bool PlayOn(Camera& view, bool crate);
    bool ChooseItem(Camera& view, bool crate);
    bool ChooseSlot(Camera& view, bool crate);
    void Touch(glm::vec2 at);
    void Lift();

    Phase phase_ = Phase::Choose;
    int frame_ = 0;
    bool down_ = false;
    bool followHand_ = false;
    glm::vec2 last_{0}, from_{0}, to_{0};
};

}  // namespace wm
