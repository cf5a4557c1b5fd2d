// Text measurement and fitting: the layout measures as the window's drawer does, wraps at the
// box's width and shrinks a text too big for its box, down to its smallest size.

#include <gtest/gtest.h>

#include <imgui.h>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

// Compares widths from FontMetrics with those ImGui computes from the same file. The font is baked
// once at 64 pixels, so the other three sizes also check that widths scale.
TEST(FontMetricsTest, MeasuresAsTheDrawersFontDoesAtEverySize) {
    const FontMetrics& metrics = FontMetrics::Default();
    // Skipping returns from the test here, before an ImGui context exists that would need
    // destroying.
    if (metrics.file().empty()) GTEST_SKIP() << "no font file at " << FontMetrics::kDefaultFile;
    ImGui::CreateContext();
    ImFont* font = ImGui::GetIO().Fonts->AddFontFromFileTTF(metrics.file().c_str(), 64);
    ASSERT_TRUE(font && ImGui::GetIO().Fonts->Build());
    // The huge maximum width and the zero wrap width keep ImGui from breaking the text. The
    // tolerance grows with the size: 0.12 pixels at 12, 1.3 at 130.
    for (const char* words : {"Give the baby her pacifier", "00:59", "CHAPTER 1 - LVL 3", "Déjà vu: ÀÉÎõü", "min", "W i l l"})
        for (float size : {12.0f, 24.0f, 64.0f, 130.0f})
            EXPECT_NEAR(metrics.Width(words, size), font->CalcTextSizeA(size, 1e9f, 0, words).x, 0.01f * size) << words << " at " << size;
    ImGui::DestroyContext();
}

TEST(FontMetricsTest, CharactersTheDrawerDoesNotBakeMeasureAsItsQuestionMark) {
    const FontMetrics& metrics = FontMetrics::Default();
    EXPECT_FLOAT_EQ(metrics.Width("\xE2\x80\xA6", 20), metrics.Width("?", 20));  // an ellipsis
    // Two bytes of a three-byte sequence must count as one question mark, not one for each byte.
    EXPECT_FLOAT_EQ(metrics.Width("\xE2\x80", 20), metrics.Width("?", 20)) << "a cut sequence is one unknown character";
    EXPECT_FLOAT_EQ(metrics.Width("", 20), 0);
}

class TextFitting : public UiFixture {
protected:
    // The smallest size defaults to 10, so a text of size 20 can shrink to half at most. The
    // returned reference is to a component of the built object, which the caller does not own.
    Text& MakeText(const std::string& words, int size, int smallest = 10) {
        GameObject* object = Build(R"([{"name": "T", "components": [{"type": "Text"}]}])")[0];
        Text* text = object->GetComponent<Text>();
        text->text = words;
        text->fontSize = size;
        text->resizeTextMinSize = smallest;
        return *text;
    }
};

TEST_F(TextFitting, WrapsAtTheWidthAndShrinksOnlyWhatDoesNotFit) {
    // Boxes are given in multiples of a measured word, so the cases hold whatever the font's
    // widths are: 2.2 words of width take two words on a line but not three.
    const float word = FontMetrics::Default().Width("wordy ", 20);
    struct Case {
        const char* what;
        std::string words;
        Rect box;
        // Zero leaves the count unchecked, for cases where it depends on the size the text shrinks
        // to.
        size_t lines;
        bool shrunk, fits;
    };
    // In the last case size 10 halves the words, so two fit on a line one full-size word wide. Six
    // words still need three lines, far more than a height of 12 holds.
    const Case cases[] = {
        {"one line that fits", "wordy wordy", {0, 0, 3 * word, 30}, 1, false, true},
        {"wraps onto a second line", "wordy wordy wordy", {0, 0, 2.2f * word, 45}, 2, false, true},
        {"a newline breaks the line", "wordy\nwordy", {0, 0, 5 * word, 45}, 2, false, true},
        {"too tall for its box: shrinks", "wordy wordy wordy wordy", {0, 0, 2.2f * word, 25}, 0, true, true},
        {"one long word too wide: shrinks", "wordywordywordy", {0, 0, 2 * word, 25}, 1, true, true},
        {"beyond the smallest size: does not fit", "wordy wordy wordy wordy wordy wordy", {0, 0, word, 12}, 0, true, false},
    };
    for (const Case& c : cases) {
        const TextLayout layout = TextLayout::Of(MakeText(c.words, 20), c.box, 1);
        if (c.lines) EXPECT_EQ(layout.lines().size(), c.lines) << c.what;
        EXPECT_EQ(layout.shrink() < 1, c.shrunk) << c.what;
        EXPECT_EQ(layout.fits(), c.fits) << c.what;
        // A text that does not fit may spill out of its box, so its ink is bounded only when a fit
        // is expected, with half a pixel of slack.
        if (c.fits) {
            EXPECT_LE(layout.inkRect().width, c.box.width + 0.5f) << c.what;
            EXPECT_LE(layout.inkRect().height, c.box.height + 0.5f) << c.what;
        }
        Runtime::ResetAll();
    }
}

TEST_F(TextFitting, TheCanvasScaleSizesTheLettersOnScreen) {
    Text& text = MakeText("00:59", 30);
    // The box is far larger than the text, so no shrinking interferes and the size is purely 30 *
    // 2.5 = 75.
    const TextLayout layout = TextLayout::Of(text, {0, 0, 1000, 200}, 2.5f);
    ASSERT_EQ(layout.lines().size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines()[0].words[0].size, 75);
    EXPECT_NEAR(layout.inkRect().width, FontMetrics::Default().Width("00:59", 75), 0.01f);
}

}  // namespace
}  // namespace wm::test
