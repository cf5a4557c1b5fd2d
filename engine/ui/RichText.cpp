/*
 * Splits marked-up text into runs of one style in a single left-to-right pass. Parse offers each
 * bracketed piece to ApplyTag, which updates the Style; whatever it refuses goes to Append
 * character by character as ordinary text. Append extends the last run or starts a new one when
 * the style differs. Strip joins the text of those runs, so it drops exactly the tags Parse
 * accepts.
 */
#include "engine/ui/RichText.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace wm {

namespace {

// The tags open at the current point. Colours and sizes are stacks so that a closing tag restores
// the outer value, while bold and italic need only a depth. Each kind closes on its own, so
// "<b><i></b>" leaves italic on.
struct Style {
    std::vector<Color> colors;
    int bold = 0, italic = 0;
    std::vector<int> sizes;
};

// Strips one pair of matching quotes; a mismatched pair stays and makes the value fail to parse.
std::string_view Unquoted(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

bool Pop(int& depth) {
    if (depth == 0) return false;
    --depth;
    return true;
}

template <class T>
bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

// Applies a tag's effect; false when it is not a tag we know, so it stays as text.
bool ApplyTag(std::string_view tag, Style& s) {
    if (tag == "b") return ++s.bold, true;
    if (tag == "i") return ++s.italic, true;
    if (tag == "/b") return Pop(s.bold);
    if (tag == "/i") return Pop(s.italic);
    if (tag == "/color") return Pop(s.colors);
    if (tag == "/size") return Pop(s.sizes);
    if (tag.starts_with("color=")) {
        auto c = RichText::ParseColor(Unquoted(tag.substr(6)));
        if (!c) return false;
        s.colors.push_back(*c);
        return true;
    }
    if (tag.starts_with("size=")) {
        const std::string_view v = Unquoted(tag.substr(5));
        int size = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), size);
        // The number must fill the whole value, so "12px" is refused, as are overflow and sizes
        // below 1. Zero could not work as a size because a run uses it for the text's own size.
        if (ec != std::errc() || end != v.data() + v.size() || size <= 0) return false;
        s.sizes.push_back(size);
        return true;
    }
    return false;
}

RichTextRun StyledRun(const Style& s) {
    RichTextRun run;
    if (!s.colors.empty()) run.color = s.colors.back();
    run.bold = s.bold > 0;
    run.italic = s.italic > 0;
    run.size = s.sizes.empty() ? 0 : s.sizes.back();
    return run;
}

void Append(std::vector<RichTextRun>& runs, const Style& s, char c) {
    RichTextRun styled = StyledRun(s);
    // Compares the effective style, not the tags, so "a<b></b>c" stays one run with the text "ac".
    if (runs.empty() || runs.back().color != styled.color || runs.back().bold != styled.bold ||
        runs.back().italic != styled.italic || runs.back().size != styled.size)
        runs.push_back(std::move(styled));
    runs.back().text += c;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
    // char.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view v) {
    static const std::pair<std::string_view, Color> names[] = {
        {"black", Color::Black()},        {"blue", {0, 0, 1, 1}},         {"cyan", {0, 1, 1, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},  {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"green", {0, 0.5f, 0, 1}},
        {"magenta", {1, 0, 1, 1}},        {"orange", {1, 0.647f, 0, 1}},  {"red", Color::Red()},
        {"white", Color::White()},        {"yellow", {1, 1, 0, 1}},
    };
    for (const auto& [name, color] : names)
        if (v == name) return color;
    // Checking the length first makes v[0] valid for empty input and leaves full digit pairs for
    // the loop below.
    if ((v.size() != 7 && v.size() != 9) || v[0] != '#') return std::nullopt;
    // Alpha stays 1 when only six digits are given: "#ff8000" becomes about (1, 0.502, 0, 1).
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < v.size(); i += 2, ++k) {
        const int hi = Hex(v[i]), lo = Hex(v[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::vector<RichTextRun> RichText::Parse(std::string_view text) {
    std::vector<RichTextRun> runs;
    Style style;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            const size_t end = text.find('>', i + 1);
            // On refusal only the "<" is consumed as text, so a later tag is still found: in "a <
            // b <b>c" the first bracket stays and the "c" is bold.
            if (end != std::string_view::npos && ApplyTag(text.substr(i + 1, end - i - 1), style)) {
                i = end + 1;
                continue;
            }
        }
        Append(runs, style, text[i++]);
    }
    return runs;
}

std::string RichText::Strip(std::string_view text) {
    std::string plain;
    for (const auto& run : Parse(text)) plain += run.text;
    return plain;
}

}  // namespace wm
