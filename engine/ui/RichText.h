#pragma once
// Rich-text markup of UI texts: <color=#rrggbb> (or #rrggbbaa, or a name: black, blue,
// cyan, gray, grey, green, magenta, orange, red, white, yellow), <b>, <i> and <size=N>,
// each closed by its </tag> and nested freely. A tag that is malformed, unknown or closes
// nothing is kept as plain text, so a stray "<" never hides words.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace wm {

struct RichTextRun {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the text's own font size
    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

class RichText {
public:
    // Stretches of text that share a style, in order.
    static std::vector<RichTextRun> Parse(std::string_view text);
    // The text a reader sees, without the tags.
    static std::string Strip(std::string_view text);
    // "#rrggbb", "#rrggbbaa" or a colour name.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace wm
