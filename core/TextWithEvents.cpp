/*
 * Turns a string with link tags into plain label text plus touch areas. OnBeforeValueChange splits
 * the string, collects the visible text in sb, notes the links' character ranges in
 * charsIdForClass and provides a button per link name; Show puts the text on the label;
 * RebuildAreas turns the ranges into rectangles in areaForClass. The ranges index shown_, so text
 * and ranges must change together. onlyColorChanged marks a recolour of equal length, for which
 * ranges and areas are kept.
 */
#include "core/TextWithEvents.h"

#include "core/TextButton.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

WM_REGISTER_COMPONENT(TextWithEvents)

namespace {

constexpr const char* kClose = "</a>";

// A rich-text tag at `at` that the label draws as nothing; its length, else 0.
size_t TagAt(const std::string& s, size_t at) {
    static const std::regex tag(R"(^</?(color|b|i|size)(=[^<>]*)?>)");
    if (s[at] != '<') return 0;
    std::smatch m;
    // At most 64 characters are searched, so a longer tag counts as drawn text. A colour tag with
    // eight digits after its # gives 17.
    const std::string rest = s.substr(at, 64);
    return std::regex_search(rest, m, tag) ? static_cast<size_t>(m.length(0)) : 0;
}

// The pieces of a split by the link pattern: text, name, words, "</a>", text, …
std::vector<std::string> Split(const std::string& value) {
    std::vector<std::string> pieces;
    auto last = value.cbegin();
    for (std::sregex_iterator it(value.begin(), value.end(), TextWithEvents::LinkPattern()), end; it != end; ++it) {
        pieces.emplace_back(last, (*it)[0].first);
        for (int group = 1; group <= 3; ++group) pieces.push_back((*it)[group].str());
        last = (*it)[0].second;
    }
    pieces.emplace_back(last, value.cend());
    return pieces;
}

}  // namespace

const std::regex& TextWithEvents::LinkPattern() {
    // The dot of the designer's pattern matches line breaks too.
    static const std::regex pattern(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
    return pattern;
}

void TextWithEvents::visit(wm::FieldVisitor& v) {
    v.field("nonParsedStr", nonParsedStr);
    v.field("onlyColorChanged", onlyColorChanged);
}

void TextWithEvents::Awake() {
    OnBeforeValueChange(nonParsedStr);
    Show(sb);
    RebuildAreas();
}

void TextWithEvents::Show(const std::string& value) {
    shown_ = value;
    if (auto* label = GetComponent<wm::Text>()) label->text = value;
}

void TextWithEvents::OnBeforeValueChange(const std::string& value) {
    splittedStr = Split(value);
    wm::Log::Info("Links known: " + std::to_string(charsIdForClass.size()));
    charsIdForClass.clear();
    sb.clear();
    for (size_t i = 0; i < splittedStr.size(); ++i) {
        const std::string& piece = splittedStr[i];
        // A piece is a link's name if the closing tag stands two further on. Its words are added
        // on the next pass, so they start at the present end of sb: "Go " followed by the link
        // word "here" gives the range 3 to 6.
        if (i + 2 < splittedStr.size() && splittedStr[i + 2] == kClose) {
            const int first = static_cast<int>(sb.size());
            const int last = first + static_cast<int>(splittedStr[i + 1].size()) - 1;
            // Asked before push_back, which creates the entry; a name used twice gets two ranges
            // but one button.
            const bool known = charsIdForClass.count(piece) > 0;
            charsIdForClass[piece].push_back({first, last});
            if (!known) MakeButton(piece);
        } else if (piece != kClose && !piece.empty()) {
            sb += piece;
        }
    }
}

void TextWithEvents::MakeButton(const std::string& name) {
    if (wm::Transform* existing = transform()->Find(name)) {
        existing->gameObject()->SetActive(true);
        return;
    }
    wm::GameObject* child = wm::GameObject::Create(name, transform());
    // It covers the label and takes touches there; its button sorts out which touch is its.
    auto* rect = child->AddComponent<wm::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    child->AddComponent<wm::Image>()->color = wm::Color::Clear();
    // The button shows its state in the label's text, so the transition on its clear image is off.
    child->AddComponent<TextButton>()->transition = wm::Transition::None;
}

void TextWithEvents::SetText(const std::string& value) {
    if (value.empty()) {
        if (!shown_.empty()) {
            Show("");
            areaForClass.clear();
            charsIdForClass.clear();
            RebuildAreas();
        }
        return;
    }
    if (value == shown_) {
        onlyColorChanged = false;  // a recolour that changed nothing must not carry over
        return;
    }
    // A recoloured value is shown text without link tags; splitting it would empty
    // charsIdForClass.
    if (onlyColorChanged) {
        Show(value);
    } else {
        OnBeforeValueChange(value);
        Show(sb);
    }
    RebuildAreas();
}

std::vector<TextWithEvents::Place> TextWithEvents::Layout() const {
    std::vector<Place> places(shown_.size());
    Place at;
    for (size_t i = 0; i < shown_.size();) {
        if (const size_t tag = TagAt(shown_, i)) {
            for (size_t k = i; k < i + tag; ++k) places[k] = at;
            i += tag;
            continue;
        }
        places[i] = at;
        if (shown_[i] == '\n') {
            ++at.line;
            at.column = 0;
        } else {
            ++at.column;
        }
        ++i;
    }
    return places;
}

void TextWithEvents::RebuildAreas() {
    if (charsIdForClass.empty()) return;
    // A recolour moves no characters, so the areas stay; the flag is used up here, and the next
    // change is measured in full.
    if (onlyColorChanged && !areaForClass.empty()) {
        onlyColorChanged = false;
        return;
    }
    onlyColorChanged = false;
    areaForClass.clear();
    const auto* label = GetComponent<wm::Text>();
    const float size = static_cast<float>(label ? label->fontSize : 14);
    const float advance = size * kAdvance, lineHeight = size * kLineHeight;
    auto* rect = GetComponent<wm::RectTransform>();
    const wm::Rect frame = rect ? rect->rect() : wm::Rect{};
    areasFrame_ = frame;
    const std::vector<Place> places = Layout();
    for (const auto& [name, occurrences] : charsIdForClass) {
        auto& areas = areaForClass[name];
        for (const auto& [first, last] : occurrences) {
            std::vector<wm::Rect> lines;
            for (int c = first; c <= last && c < static_cast<int>(places.size()); ++c) {
                if (shown_[c] == '\n' || TagAt(shown_, c)) continue;
                const Place& p = places[c];
                const float x = frame.xMin() + advance * static_cast<float>(p.column);
                const float y = frame.yMax() - lineHeight * static_cast<float>(p.line + 1);
                if (lines.empty() || lines.back().y != y) {
                    lines.push_back({x, y, advance, lineHeight});
                } else {
                    lines.back().width = x + advance - lines.back().x;
                }
            }
            // Added even when empty, so that an index here and in charsIdForClass means the same
            // occurrence, as TextButton's hoverId needs.
            areas.push_back(lines);
        }
    }
}

bool TextWithEvents::ScreenToLocal(glm::vec2 screen, glm::vec2& local) {
    const auto node = wm::UiTree::Describe(gameObject());
    if (!node || node->scale.x == 0 || node->scale.y == 0) return false;
    local = (screen - node->origin) / node->scale;
    if (node->rect != areasFrame_) {
        // Cleared because a set flag would make RebuildAreas keep the areas of the old frame.
        onlyColorChanged = false;
        RebuildAreas();
    }
    return true;
}
