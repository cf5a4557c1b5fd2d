#pragma once
// A text's words laid out in its box on screen: lines broken at newlines and at the box's
// width, every size shrunk by one factor when the lines do not fit the box (down to the
// text's smallest size). The window's drawer draws these lines and the UI check reads them,
// both measuring with FontMetrics.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace wm {

class Text;

struct LaidWord {
    std::string text;  // with the space that follows it
    Color color;       // the run's colour, else the text's (tint included)
    float size = 0;    // pixels on screen
    float width = 0;
};

struct LaidLine {
    std::vector<LaidWord> words;
    float advance = 0;  // the words' widths, trailing space included
    float width = 0;    // to the end of the last word's ink
    float height = 0;
};

class TextLayout {
public:
    // `box` is the text's rectangle on screen; `scale` the canvas's pixels per unit.
    static TextLayout Of(const Text& text, const Rect& box, float scale);

    const std::vector<LaidLine>& lines() const { return lines_; }
    // False when the text spills out of its box even at its smallest size.
    bool fits() const { return fits_; }
    // The factor the sizes were shrunk by (1 when the text fits as it is).
    float shrink() const { return shrink_; }
    // Where the words' lines stand, aligned in the box.
    const Rect& inkRect() const { return ink_; }
    // The top-left corner of line `i` on screen, y up (its top edge).
    glm::vec2 LineTopLeft(size_t i) const;

private:
    void Break(const Text& text, float size);
    glm::vec2 Extent() const;

    std::vector<LaidLine> lines_;
    bool fits_ = true;
    float shrink_ = 1;
    Rect box_;
    Rect ink_;
    float across_ = 0, down_ = 0;
};

}  // namespace wm
