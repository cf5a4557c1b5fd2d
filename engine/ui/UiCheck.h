#pragma once
// Whether a person can read the screen as it stands. Every visible text must lie inside the
// screen ("outside"), fit its box at its smallest size ("overflow"), be clear of controls drawn
// above it ("covered"), and stand out from what is drawn behind it: 4.5:1 in contrast, 3:1
// from 24 pixels on screen ("contrast"). Behind a text is the nearest visible graphic beneath
// it in draw order, in the colour the window shows (sprite placeholder × tint), blended down
// through translucent ones; the camera's clear colour only where no 3-D view is drawn. A text
// over the 3-D world needs a backing graphic or an Outline, whose colour it is judged against
// ("backing"). A text wholly under a graphic drawn above it that is opaque or takes the touches
// (a dialog's dimmed screen) is hidden, not checked; one wholly under a faint graphic (a fade
// passing) is tinted, not covered; under a half-clear one that takes no touches, it is covered.

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace wm {

struct UiProblem {
    std::string path;
    std::string rule;  // "outside", "overflow", "covered", "contrast" or "backing"
    std::string detail;
};

class UiCheck {
public:
    static std::vector<UiProblem> Run();
    // The contrast ratio of two opaque colours, 1 to 21.
    static float ContrastRatio(const Color& a, const Color& b);
    // The colour the window shows for a sprite: its image's mean, else its placeholder.
    static Color SpriteColor(const std::string& sprite);
};

}  // namespace wm
