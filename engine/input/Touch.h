#pragma once
// One finger on the screen as a frame sees it. Screen points are pixels from the
// bottom-left corner of the screen, y up.

#include <glm/glm.hpp>

namespace wm {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;
    glm::vec2 position{0};
    glm::vec2 deltaPosition{0};  // since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace wm
