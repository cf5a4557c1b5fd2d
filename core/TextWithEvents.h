#pragma once
// A text label in which words are buttons. Its designer text marks links as
// <color=#RRGGBBAA><a href=name>words</a></color>; the label shows the text without the
// link markup, remembers which characters and rectangles each link covers, and gives each
// link name a child TextButton that recolours the link's eight colour digits by its state.

#include <array>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

class TextWithEvents : public wm::MonoBehaviour {
    WM_COMPONENT(TextWithEvents, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    std::string nonParsedStr;  // the designer text with link markup
    // The next text change only recolours a link: shown unparsed, the areas kept.
    bool onlyColorChanged = false;
    std::string sb;  // builds the shown text
    // Per link name, one entry per occurrence.
    std::map<std::string, std::vector<std::vector<wm::Rect>>> areaForClass;
    std::map<std::string, std::vector<std::array<int, 2>>> charsIdForClass;  // first and last character
    std::vector<std::string> splittedStr;

    // The layout of the label's characters: each advances this share of the font size, and
    // lines stand this share apart, from the top-left corner of its rectangle.
    static constexpr float kAdvance = 0.5f, kLineHeight = 1.2f;

    static const std::regex& LinkPattern();

    void Awake() override;
    const std::string& text() const { return shown_; }
    void SetText(const std::string& value);
    // Where a link's occurrences lie in the label's own frame (units around its pivot).
    void RebuildAreas();
    // The label's own frame point under a screen point; false when it is not laid out. The
    // link areas follow first when the label's rectangle has changed since they were made.
    bool ScreenToLocal(glm::vec2 screen, glm::vec2& local);

private:
    void OnBeforeValueChange(const std::string& value);
    void Show(const std::string& value);
    void MakeButton(const std::string& name);
    // The shown text's characters by line and column, skipping rich-text tags.
    struct Place {
        int line = 0, column = 0;
    };
    std::vector<Place> Layout() const;

    std::string shown_;
    wm::Rect areasFrame_;  // the label's rectangle when the areas were made
};
