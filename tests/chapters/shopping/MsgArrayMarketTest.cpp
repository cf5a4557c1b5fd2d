// The supermarket's text tables from the shipped file: the step text a message id shows in a
// level (kept past the level's list, blanked by an empty entry), the checklists' lengths, and
// a damaged file named in one line.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "chapters/shopping/MsgArrayMarket.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// Points the engine's data path at the source tree before a table component is created, so its
// texts come from the shipped file, and puts the path back before the engine itself is torn down.
class MarketTexts : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    }
    void TearDown() override {
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
    }
};

TEST_F(MarketTexts, AMessageIdShowsItsLevelsTextKeepsTheLinePastTheListAndBlanksItOnAnEmptyEntry) {
    auto* table = wm::GameObject::Create("Texts")->AddComponent<MsgArrayMarket>();
    // One frame passes before the first question, so that the component's start-up is behind it.
    Frames(1);
    struct Case {
        int level, id;
        const char* shown;  // null: the line keeps what it had
    };
    // The three kinds of answer differ: a text, an empty text, and null. Level 0 has four entries,
    // so id 3 is its last one, present but empty. Level 2 has two, so id 2 is already past the end
    // and gives null, as do a negative level or id and the empty slot 10.
    const Case cases[] = {
        {1, 4, "Going to Market"},
        {3, 3, "Going home"},
        {5, 3, "Jack is eating icecream"},
        {0, 0, "Pick up the blanket from the lounge's wardrobe"},
        {5, 2, "Pick ice cream and give it to your kid, Jack "},
        {9, 3, "Play it"},
        {0, 3, ""},
        {2, 2, nullptr},
        {8, 6, nullptr},
        {10, 0, nullptr},
        {-1, 0, nullptr},
        {4, -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " id " + std::to_string(c.id));
        const std::string* text = table->StepText(c.level, c.id);
        if (!c.shown) {
            EXPECT_EQ(text, nullptr);
            continue;
        }
        // Stops the test before a null pointer is dereferenced on the next line.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(*text, c.shown);
    }
}

TEST_F(MarketTexts, EachLevelsListsHaveTheirLengthsAndTheEleventhSlotStaysEmpty) {
    auto* table = wm::GameObject::Create("Texts")->AddComponent<MsgArrayMarket>();
    Frames(1);
    // Both arrays are indexed by level number.
    const size_t steps[] = {4, 8, 2, 6, 5, 6, 6, 4, 6, 6};
    const size_t checklist[] = {3, 5, 2, 4, 5, 4, 3, 4, 2, 4};
    // Must stop the test on a wrong size, because the lines below index up to slot 10 without a
    // check.
    ASSERT_EQ(table->taskMsgList.size(), 11u);
    for (size_t level = 0; level < 10; ++level) {
        EXPECT_EQ(table->taskMsgList[level].size(), steps[level]) << "level " << level;
        EXPECT_EQ(table->taskMsgList2[level].size(), checklist[level]) << "level " << level;
    }
    EXPECT_TRUE(table->taskMsgList[10].empty());
    EXPECT_EQ(table->taskMsgList2[8], (std::vector<std::string>{"Go towards cashier", "Pay your bill"}));
}

TEST(MarketTextsFile, ADamagedTableIsRefusedNamingWhatIsWrong) {
    std::string levels;
    // Builds nine valid rows, levels 0 to 8, joined by commas but without the closing bracket, so
    // each case can add its own tenth row.
    for (int n = 0; n < 9; ++n)
        levels += (n ? "," : "") + std::string("{\"level\":") + std::to_string(n) +
                  ",\"taskMsgList\":[\"a\"],\"taskMsgList2\":[]}";
    struct Case {
        std::string text, named;
    };
    // The row for level 3 also leaves level 9 out, yet the repeat is what must be reported. Level
    // 12 comes without lists, so its id has to be judged before they are looked for.
    const Case cases[] = {
        {"{\"levels\":[" + levels + "]}", "level 9 is missing"},
        {"{\"levels\":[" + levels + ",{\"level\":3,\"taskMsgList\":[],\"taskMsgList2\":[]}]}", "level 3 is given twice"},
        {"{\"levels\":[" + levels + ",{\"level\":9,\"taskMsgList\":[1],\"taskMsgList2\":[]}]}",
         "level 9 taskMsgList holds a value that is not a text"},
        {"{\"levels\":[" + levels + ",{\"level\":9,\"taskMsgList\":[]}]}", "level 9 has no \"taskMsgList2\""},
        {"{\"levels\":[{\"level\":12}]}", "a level id is not a whole number from 0 to 9"},
        {"{}", "the table has no \"levels\""},
    };
    for (const Case& c : cases) {
        MsgArrayMarket::Rows steps, checklist;
        try {
            MsgArrayMarket::Read(c.text, steps, checklist);
            ADD_FAILURE() << "accepted: " << c.named;
        } catch (const std::runtime_error& e) {
            // Looks for the phrase inside the message, which may hold more around it.
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
}

}  // namespace
