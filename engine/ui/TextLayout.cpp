/*
 * Of breaks the text at full size and, if that spills out of the box, searches by halving for a
 * factor that fits, breaking the lines anew for each try. Break splits the runs into words with
 * their measured widths, Extent adds up the lines, and the alignment then places the block and
 * each line in the box. Screen y grows upwards, so lines go down from the top edge.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"

namespace wm {

namespace {
constexpr float kSlack = 0.5f;   // pixels a line may pass its box by, for rounding
constexpr int kFitSteps = 10;    // halvings of the search for the largest size that fits
}  // namespace

TextLayout TextLayout::Of(const Text& text, const Rect& box, float scale) {
    TextLayout layout;
    layout.box_ = box;
    layout.across_ = AlignmentOnAxis(text.alignment, 0);
    layout.down_ = AlignmentOnAxis(text.alignment, 1);
    // Each try overwrites lines_, so the chosen factor has to be broken once more at the end.
    auto fitsAt = [&](float factor) {
        layout.Break(text, scale * factor);
        const glm::vec2 extent = layout.Extent();
        return extent.x <= box.width + kSlack && extent.y <= box.height + kSlack;
    };
    if (!fitsAt(1) && text.fontSize > 0) {
        // Font size 20 with a smallest size of 10 gives 0.5. The cap at 1 keeps a smallest size
        // above the font size from enlarging the text.
        const float smallest = std::min(1.0f, static_cast<float>(std::max(1, text.resizeTextMinSize)) / text.fontSize);
        float lo = smallest, hi = 1;
        layout.fits_ = fitsAt(smallest);
        if (layout.fits_)
            for (int i = 0; i < kFitSteps; ++i) {
                const float mid = (lo + hi) / 2;
                (fitsAt(mid) ? lo : hi) = mid;
            }
        layout.shrink_ = lo;
        layout.Break(text, scale * lo);
    }
    const glm::vec2 extent = layout.Extent();
    // A 40-high block centred in a box from 0 to 100 has its lower edge at 100 - 60 * 0.5 - 40 =
    // 30.
    layout.ink_ = {box.x + (box.width - extent.x) * layout.across_, box.yMax() - (box.height - extent.y) * layout.down_ - extent.y,
                   extent.x, extent.y};
    return layout;
}

void TextLayout::Break(const Text& text, float scale) {
    lines_.assign(1, {});
    const FontMetrics& font = FontMetrics::Default();
    const float base = static_cast<float>(text.fontSize) * scale;
    for (const RichTextRun& run : text.runs()) {
        const float size = run.size > 0 ? static_cast<float>(run.size) * scale : base;
        const Color color = run.color.value_or(text.drawColor());
        size_t at = 0;
        while (at < run.text.size()) {
            if (run.text[at] == '\n') {
                lines_.emplace_back();
                ++at;
                continue;
            }
            size_t end = run.text.find_first_of(" \n", at);
            if (end == std::string::npos) end = run.text.size();
            if (end < run.text.size() && run.text[end] == ' ') ++end;
            std::string word = run.text.substr(at, end - at);
            at = end;
            const float w = font.Width(word, size);
            // The space after a word may hang past the edge; the word itself may not.
            const float inked = font.Width(std::string_view(word).substr(0, word.find_last_not_of(' ') + 1), size);
            // The advance > 0 test lets a word wider than the box stand on a line of its own,
            // without an empty line before it.
            if (lines_.back().advance > 0 && lines_.back().advance + inked > box_.width + kSlack) lines_.emplace_back();
            LaidLine& line = lines_.back();
            line.words.push_back({std::move(word), color, size, w});
            line.width = line.advance + inked;
            line.advance += w;
            line.height = std::max(line.height, size);
        }
    }
    // A blank line, from two newlines in a row, still takes the height of the base size.
    for (LaidLine& line : lines_)
        if (line.height == 0) line.height = base;
}

glm::vec2 TextLayout::Extent() const {
    glm::vec2 extent(0);
    for (const LaidLine& line : lines_) {
        extent.x = std::max(extent.x, line.width);
        extent.y += line.height;
    }
    return extent;
}

glm::vec2 TextLayout::LineTopLeft(size_t i) const {
    float top = ink_.yMax();
    for (size_t k = 0; k < i; ++k) top -= lines_[k].height;
    return {box_.x + (box_.width - lines_[i].width) * across_, top};
}

}  // namespace wm
