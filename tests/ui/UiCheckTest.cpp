// The UI check on small screens of its own: each rule fails the screen it is about and
// passes its readable twin.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/UiCheck.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

struct Screenful {
    const char* what;
    // Pasted straight in front of the canvas object in the scene array, so a value that is not
    // empty must end with a comma.
    std::string objects;       // scene-file objects beside the canvas
    std::string canvas;        // the canvas's children
    const char* rule;          // the one rule it breaks, or "" for none
};

// Colour, size and position are pasted in as raw JSON arrays. Panels and labels become siblings
// under the canvas, where a later one is drawn over an earlier one, so the order in which a case
// joins them matters.
std::string Panel(const char* name, const char* color, const char* size = "[400, 200]", const char* at = "[0, 0]") {
    return std::string(R"({"name": ")") + name + R"(", "components": [{"type": "RectTransform", "fields": {"sizeDelta": )" + size +
           R"(, "anchoredPosition": )" + at + R"(}}, {"type": "Image", "fields": {"color": )" + color + "}}]}";
}

// The words go into the JSON unescaped, so a quote or backslash in them would need escaping by the
// caller. `extra` lands behind the Text component in the same array and must begin with a comma,
// as the outline does. The name is fixed because the rules test expects the problem at
// Canvas/Label.
std::string Label(const char* words, const char* color, int size = 20, const char* box = "[300, 60]", const char* at = "[0, 0]",
                  const char* extra = "") {
    return std::string(R"({"name": "Label", "components": [{"type": "RectTransform", "fields": {"sizeDelta": )") + box +
           R"(, "anchoredPosition": )" + at + R"(}}, {"type": "Text", "fields": {"text": ")" + words + R"(", "color": )" + color +
           R"(, "fontSize": )" + std::to_string(size) + R"(, "alignment": 4}})" + extra + "]}";
}

const char* kWorld = R"({"name": "Eye", "components": [{"type": "Camera"}]},
  {"name": "Box", "position": [0, 0, 5], "components": [{"type": "MeshRenderer"}]},)";
const char* kWhite = "[1, 1, 1, 1]";
const char* kBlack = "[0, 0, 0, 1]";

class UiCheckRules : public UiFixture {};

TEST_F(UiCheckRules, EachRuleFailsItsScreenAndPassesItsReadableTwin) {
    const std::string outline = R"(, {"type": "Outline", "fields": {"effectColor": [0, 0, 0, 1]}})";
    // Twins differ in as little as possible, so that one property decides. White on 0.58 grey has
    // a ratio of about 3.04:1, which fails at size 14 and passes at 30. Black at 0.3 alpha over
    // white leaves 0.7 grey, about 2.1:1 against white. Among the overlays, the 0.85 panel with
    // raycastTarget off counts as covering the label, while the much fainter full-screen one that
    // takes touches counts as hiding it, so no problem is expected there.
    const Screenful cases[] = {
        {"white on white", "", Panel("Panel", kWhite) + "," + Label("Read me", kWhite), "contrast"},
        {"black on white", "", Panel("Panel", kWhite) + "," + Label("Read me", kBlack), ""},
        {"white on grey, small: 3:1 is not enough", "", Panel("Panel", "[0.58, 0.58, 0.58, 1]") + "," + Label("Read me", kWhite, 14),
         "contrast"},
        {"white on grey, large: 3:1 is enough", "", Panel("Panel", "[0.58, 0.58, 0.58, 1]") + "," + Label("Read me", kWhite, 30), ""},
        {"a half-clear black panel over white blends to grey", "",
         Panel("Under", kWhite) + "," + Panel("Dim", "[0, 0, 0, 0.3]") + "," + Label("Read me", kWhite), "contrast"},
        {"a long text shrinks into its box", "",
         Panel("Panel", kBlack) + "," + Label("a text much longer than its box is wide", kWhite, 40, "[300, 60]"), ""},
        {"too long even at its smallest size", "",
         Panel("Panel", kBlack) + "," + Label("far too many words for a box this small to hold at all", kWhite, 40, "[60, 12]"),
         "overflow"},
        {"half off the screen", "", Panel("Panel", kBlack, "[1000, 500]") + "," + Label("Read me", kWhite, 20, "[300, 60]", "[-520, 0]"),
         "outside"},
        {"wholly off the screen", "", Panel("Panel", kBlack, "[1000, 500]") + "," + Label("Read me", kWhite, 20, "[300, 60]", "[0, 900]"),
         "outside"},
        {"a panel drawn over part of it", "",
         Panel("Panel", kBlack) + "," + Label("Read me", kWhite) + "," + Panel("Over", kBlack, "[40, 40]", "[0, 0]"), "covered"},
        {"wholly under an opaque panel it is hidden", "",
         Panel("Panel", kBlack) + "," + Label("Read me", kWhite) + "," + Panel("Over", kBlack, "[400, 200]"), ""},
        {"showing through a half-clear panel drawn over it", "",
         Panel("Panel", kBlack) + "," + Label("Read me", kWhite) +
             R"(, {"name": "Over", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [400, 200]}},
               {"type": "Image", "fields": {"color": [1, 1, 1, 0.85], "raycastTarget": false}}]})",
         "covered"},
        {"under a dialog's dimmed screen, which takes the touches, it is hidden", "",
         Panel("Panel", kBlack) + "," + Label("Read me", kWhite) + "," + Panel("Dim", "[0, 0, 0, 0.3]", "[1000, 500]"), ""},
        {"white over the 3-D world, no backing", kWorld, Label("Read me", kWhite), "backing"},
        {"over the world with an outline", kWorld, Label("Read me", kWhite, 20, "[300, 60]", "[0, 0]", outline.c_str()), ""},
        {"over the world on a panel", kWorld, Panel("Panel", kBlack) + "," + Label("Read me", kWhite), ""},
        {"over the world on a faint panel", kWorld, Panel("Panel", "[0, 0, 0, 0.4]") + "," + Label("Read me", kWhite), "backing"},
        {"no 3-D view: judged against the clear colour", R"({"name": "Eye", "components": [{"type": "Camera", "fields": {"clearFlags": 1, "backgroundColor": [1, 1, 1, 1]}}]},)",
         Label("Read me", kWhite), "contrast"},
    };
    for (const Screenful& c : cases) {
        Runtime::ResetAll();
        // The offsets in the cases rely on this size: with the centre at 0 the left edge is at
        // -500, so a label centred at -520 straddles it, and one at 900 lies far beyond the half
        // height of 250. A [1000, 500] panel fills the screen exactly.
        Screen::SetSize(1000, 500);
        Build("[" + c.objects + R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" + c.canvas + "]}]");
        Frames(1);
        const std::vector<UiProblem> problems = UiCheck::Run();
        // A readable twin must give no problems at all. Each one found is reported by itself, so a
        // failure shows every rule that fired.
        if (std::string(c.rule).empty()) {
            for (const UiProblem& p : problems) ADD_FAILURE() << c.what << ": " << p.rule << " " << p.path << ": " << p.detail;
            continue;
        }
        // Exactly one problem is required, so a case that also trips a second rule fails. The
        // assertion guards the indexing below, and when it fails it ends the test without running
        // the remaining cases.
        ASSERT_EQ(problems.size(), 1u) << c.what;
        EXPECT_EQ(problems[0].rule, c.rule) << c.what << ": " << problems[0].detail;
        EXPECT_EQ(problems[0].path, "Canvas/Label") << c.what;
    }
}

TEST_F(UiCheckRules, AContrastFailureNamesTheTextTheColoursAndTheRatio) {
    Build("[" + std::string(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)") + Panel("Panel", "[0.95, 0.95, 0.95, 1]") +
          "," + Label("Pick up the pacifier", kWhite) + "]}]");
    Frames(1);
    const std::vector<UiProblem> problems = UiCheck::Run();
    ASSERT_EQ(problems.size(), 1u);
    // Only fragments of the message are matched, so the wording around them can change without
    // breaking the test.
    EXPECT_NE(problems[0].detail.find("\"Pick up the pacifier\""), std::string::npos) << problems[0].detail;
    // Channels are printed as bytes in hex: 0.95 * 255 is about 242, which is F2.
    EXPECT_NE(problems[0].detail.find("#FFFFFF on #F2F2F2"), std::string::npos) << problems[0].detail;
    // At the label's default size of 20 the stricter 4.5:1 limit applies, not the 3:1 for large
    // text.
    EXPECT_NE(problems[0].detail.find("1.12:1, needs 4.5:1"), std::string::npos) << problems[0].detail;
}

TEST(UiContrast, RatiosMatchTheKnownPairs) {
    struct Case {
        Color a, b;
        float ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) on relative luminance, so black and white
    // give 1.05 / 0.05 = 21 and equal colours give 1. The swapped pair checks that the order of
    // the arguments does not matter.
    const Case cases[] = {
        {Color::White(), Color::Black(), 21},
        {Color::Black(), Color::White(), 21},
        {Color::White(), Color::White(), 1},
        {Color::White(), {0.4627f, 0.4627f, 0.4627f, 1}, 4.54f},  // #767676, the lightest grey that passes
    };
    for (const Case& c : cases) EXPECT_NEAR(UiCheck::ContrastRatio(c.a, c.b), c.ratio, 0.01f);
}

}  // namespace
}  // namespace wm::test
