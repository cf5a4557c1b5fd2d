#include <gtest/gtest.h>

#include "core/TextButton.h"
#include "core/TextWithEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/UiFixture.h"

namespace {

// Two links "tos" on the first line and a link "pp" over the next two lines, in a label of
// 400 x 200 at the middle of the 1000 x 500 screen: font 20, so characters are 10 wide and
// lines 24 high from the label's top edge at y 350.
const std::string kMarkup =
    "Hi <color=#FF0000FF><a href=tos>terms</a></color> and <color=#00FF00FF><a href=tos>more</a></color>\n"
    "see <color=#0000FFFF><a href=pp>two\nlines</a></color>";
const std::string kShown =
    "Hi <color=#FF0000FF>terms</color> and <color=#00FF00FF>more</color>\n"
    "see <color=#0000FFFF>two\nlines</color>";

glm::vec2 Char(int line, int column) { return {300 + 10 * column + 5, 350 - 24 * line - 12}; }

class LinkText : public wm::test::UiFixture {
protected:
    // `run`: a frame, so that the buttons start and show their state.
    void Build(const std::string& markup, bool run = true) {
        auto* canvas = wm::GameObject::Create("Canvas");
        canvas->AddComponent<wm::Canvas>();
        auto* object = wm::GameObject::Create("Label", canvas->transform());
        object->SetActive(false);
        object->AddComponent<wm::RectTransform>()->SetSizeDelta({400, 200});
        object->AddComponent<wm::Text>()->fontSize = 20;
        label = object->AddComponent<TextWithEvents>();
        label->nonParsedStr = markup;
        object->SetActive(true);
        if (run) Frames(1);
    }
    TextButton* Button(const std::string& name) const {
        wm::Transform* child = label->transform()->Find(name);
        return child ? child->gameObject()->GetComponent<TextButton>() : nullptr;
    }
    std::string ColorBefore(const std::string& words) const {
        const size_t at = label->text().find(">" + words);
        return at == std::string::npos || at < 8 ? "" : label->text().substr(at - 8, 8);
    }
    TextWithEvents* label = nullptr;
};

TEST_F(LinkText, TheLabelShowsTheWordsAndKnowsEachLinksCharacters) {
    Build(kMarkup, false);
    EXPECT_EQ(label->text(), kShown);
    EXPECT_EQ(label->GetComponent<wm::Text>()->text, kShown);
    const auto& tos = label->charsIdForClass.at("tos");
    ASSERT_EQ(tos.size(), 2u);
    EXPECT_EQ(kShown.substr(tos[0][0], tos[0][1] - tos[0][0] + 1), "terms");
    EXPECT_EQ(kShown.substr(tos[1][0], tos[1][1] - tos[1][0] + 1), "more");
    EXPECT_EQ(label->transform()->childCount(), 2);  // one button per name
    ASSERT_NE(Button("tos"), nullptr);
    ASSERT_NE(Button("pp"), nullptr);
    EXPECT_EQ(label->areaForClass.at("pp")[0].size(), 2u);  // one rectangle per line it spans
}

TEST_F(LinkText, AHitLandsOnlyOnTheCharactersOfItsLink) {
    Build(kMarkup);
    struct Case {
        const char* what;
        const char* button;
        glm::vec2 at;
        bool hit;
        int occurrence;
    };
    const Case cases[] = {
        {"first terms letter", "tos", Char(0, 3), true, 0},
        {"last terms letter", "tos", Char(0, 7), true, 0},
        {"the space after terms", "tos", Char(0, 8), false, -1},
        {"the second occurrence", "tos", Char(0, 14), true, 1},
        {"plain text before", "tos", Char(0, 1), false, -1},
        {"the link's first line", "pp", Char(1, 5), true, 0},
        {"the link's second line", "pp", Char(2, 2), true, 0},
        {"past the second line's words", "pp", Char(2, 6), false, -1},
        {"another link's words", "pp", Char(0, 4), false, -1},
        {"under the last line", "pp", Char(3, 1), false, -1},
    };
    for (const Case& c : cases) {
        TextButton* b = Button(c.button);
        EXPECT_EQ(b->IsRaycastLocationValid(c.at), c.hit) << c.what;
        EXPECT_EQ(b->hoverId, c.occurrence) << c.what;
    }
}

TEST_F(LinkText, TouchingAnOccurrenceRecoloursItAloneAndClicksItsButton) {
    Build(kMarkup);
    int clicks = 0, ppClicks = 0;
    Button("tos")->onClick.AddListener([&] { ++clicks; });
    Button("pp")->onClick.AddListener([&] { ++ppClicks; });
    Button("tos")->colors.pressedColor = {1, 0.5f, 0, 1};
    Frames(1);
    EXPECT_EQ(ColorBefore("terms"), "FFFFFFFF");  // the normal colour from the start
    EXPECT_EQ(ColorBefore("more"), "FFFFFFFF");
    EXPECT_EQ(ColorBefore("two"), "FFFFFFFF");
    Down(Char(0, 14));  // "more", under the "pp" button's rectangle too
    EXPECT_EQ(ColorBefore("more"), "FF8000FF");
    EXPECT_EQ(ColorBefore("terms"), "FFFFFFFF");
    Up(Char(0, 14));
    EXPECT_EQ(ColorBefore("more"), "FFFFFFFF");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ppClicks, 0);
    Tap(Char(0, 10));  // between the links: nobody's
    EXPECT_EQ(clicks + ppClicks, 1);
    Tap(Char(2, 0));
    EXPECT_EQ(ppClicks, 1);
    // The recolouring kept the link areas: the same characters still hit.
    EXPECT_TRUE(Button("tos")->IsRaycastLocationValid(Char(0, 3)));
}

TEST_F(LinkText, ADisabledButtonShowsEveryOccurrenceDisabled) {
    Build(kMarkup);
    Button("tos")->colors.disabledColor = {0.5f, 0.5f, 0.5f, 0.5f};
    Button("tos")->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(ColorBefore("terms"), "80808080");
    EXPECT_EQ(ColorBefore("more"), "80808080");
    EXPECT_EQ(ColorBefore("two"), "FFFFFFFF");
}

TEST_F(LinkText, SettingTheTextReparsesClearsOrDoesNothing) {
    Build(kMarkup);
    Frames(1);
    const std::string shown = label->text();
    label->SetText(shown);
    EXPECT_EQ(label->text(), shown);
    EXPECT_FALSE(label->onlyColorChanged);
    label->SetText("plain <color=#FFFFFFFF><a href=pp>again</a></color>");
    EXPECT_EQ(label->text(), "plain <color=#FFFFFFFF>again</color>");
    EXPECT_EQ(label->charsIdForClass.count("tos"), 0u);
    EXPECT_TRUE(Button("pp")->IsRaycastLocationValid(Char(0, 7)));
    // A button whose link is gone deactivates itself at its first hit test.
    EXPECT_FALSE(Button("tos")->IsRaycastLocationValid(Char(0, 7)));
    EXPECT_FALSE(Button("tos")->gameObject()->activeSelf());
    label->SetText("");
    EXPECT_EQ(label->text(), "");
    EXPECT_TRUE(label->charsIdForClass.empty());
    EXPECT_TRUE(label->areaForClass.empty());
    // Naming a link again brings its button back.
    label->SetText(kMarkup);
    EXPECT_TRUE(Button("tos")->gameObject()->activeSelf());
    EXPECT_EQ(label->transform()->childCount(), 2);
}

TEST_F(LinkText, ColoursWriteAsEightUpperCaseDigits) {
    EXPECT_EQ(TextButton::ColorToHex({1, 0, 0.5f, 1}), "FF0080FF");
    EXPECT_EQ(TextButton::ColorToHex({0, 0.0392f, 0.6706f, 0}), "000AAB00");
}

TEST_F(LinkText, LinkAreasFollowTheLabelWhenItIsResized) {
    Build(kMarkup);
    // Twice as wide, still centred: the text now starts 100 pixels further left.
    label->GetComponent<wm::RectTransform>()->SetSizeDelta({600, 200});
    EXPECT_TRUE(Button("tos")->IsRaycastLocationValid(Char(0, 3) - glm::vec2(100, 0)));
    EXPECT_FALSE(Button("tos")->IsRaycastLocationValid(Char(0, 7)));  // past the end of the line now
}

}  // namespace
