/*
 * Checks the house chapter's text table in the order a game meets it: the toy names at creation,
 * the message rows after one frame, then the toy substitution and the completion quote that read
 * them. The fixture points the content root at the source tree, so the real table is used unless a
 * test writes its own with UseTableFile(), which has to happen before Started() creates the
 * component. Log lines are collected in a vector, which lets a test tell a silent load from a
 * reported failure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "chapters/house/MsgArray.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using VC = VariableConstants;
namespace fs = std::filesystem;

class HouseTexts : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Log::SetSink([this](wm::Log::Level, std::string_view line) { log.emplace_back(line); });
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    }
    // The sink captures this fixture, so it is dropped before the object goes away. The paths are
    // turned away from root before that directory is deleted, and a test that never called
    // UseTableFile() leaves root empty, with nothing to remove.
    void TearDown() override {
        wm::Log::SetSink(nullptr);
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
        if (!root.empty()) fs::remove_all(root);
    }
    // Reads the table from a content root of its own holding `text` (nothing when null).
    void UseTableFile(const char* text) {
        root = wm::test::FreshDataDir();
        // The directory is made even for a null text, so that case differs from the others only by
        // the missing file.
        fs::create_directories(root + "/assets/resources/Texts");
        // The stream is a temporary, closed at the end of this statement, so the whole text is on
        // disk before a table reads it.
        if (text) std::ofstream(root + "/assets/resources/Texts/HouseMessages.json") << text;
        wm::Application::SetPaths(root, root);
    }
    static MsgArray* Started() {
        auto* table = wm::GameObject::Create("MsgArray")->AddComponent<MsgArray>();
        Frames(1);
        return table;
    }

    std::vector<std::string> log;
    std::string root;
};

TEST_F(HouseTexts, CreationFillsOnlyTheToysAndTheStartFillsTheThirtyThreeRows) {
    auto* table = wm::GameObject::Create("MsgArray")->AddComponent<MsgArray>();
    EXPECT_EQ(table->toyNames[8], "yellow and blue truck");
    EXPECT_EQ(table->taskMsgList.size(), 40u);
    EXPECT_TRUE(table->taskMsgList[3].empty());
    // The quotes begin as 20 blanks and number 23 after the frame, so the size check below proves
    // that they were replaced by the load.
    EXPECT_EQ(table->level_complete_msgs, std::vector<std::string>(20, ""));
    Frames(1);
    for (int type = 0; type < MsgArray::kSlots; ++type) {
        const bool used = type <= VC::LEVEL_KID_GIVE_TOYS_TO_BABY;
        EXPECT_EQ(!table->taskMsgList[type].empty(), used) << type;
        // The two step lists of a type run in parallel and must be equally long; a table file that
        // breaks this is refused as a whole, as the last test shows.
        EXPECT_EQ(table->taskMsgList2[type].size(), table->taskMsgList[type].size()) << type;
        EXPECT_EQ(!table->msgList[type].empty(), used) << type;
    }
    EXPECT_EQ(table->level_complete_msgs.size(), 23u);
    EXPECT_TRUE(log.empty());
}

TEST_F(HouseTexts, TextsAreExactBlanksAndTyposIncluded) {
    const MsgArray& t = *Started();
    struct Case {
        const std::string& got;
        std::string want;
    };
    const Case cases[] = {
        {t.msgList[VC::LEVEL_CHOOSNI_SIMPLE][0], "Baby is crying. Pickup pacifier and give it to the baby."},
        {t.msgList[VC::LEVEL_FIND_TOY_SIMPLE][1], "This is not right toy! Please pickup the {0}"},
        {t.msgList[VC::LEVEL_FEEDER_SIMPLE][3], "There is no milk in the feeder. Add milk first"},
        {t.msgList[VC::LEVEL_CHICKEN_OVEN][3], ""},
        {t.msgList[VC::LEVEL_WASH_BABY_AND_CLEAN_PEE][1],
         "Oh! Baby has peed on the floor. Now wash the baby and clean the pee."},
        {t.msgList[VC::LEVEL_KID_HOME_WORK][0], "Jack has finished his mathematics test. Go and check his test. "},
        {t.taskMsgList[VC::LEVEL_FEEDER_SIMPLE][1], " Wash the feeder"},
        {t.taskMsgList2[VC::LEVEL_FEEDER_SIMPLE][6], "Give it to the baby"},
        {t.taskMsgList[VC::LEVEL_WASH_CLOTHES_SIMPLE][1], "Put it in the basket "},
        {t.taskMsgList2[VC::LEVEL_WASH_CLOTHES_SIMPLE][1], "Put it in basket "},
        {t.taskMsgList[VC::LEVEL_KID_HOME_WORK][1], "Mark  or   in front of each question"},
        {t.taskMsgList2[VC::LEVEL_EXTINGUISH_FIRE][0], "Pick fire extinguishe"},
        {t.taskMsgList[VC::LEVEL_DIAPER_AND_WASH_BABY][11], "Put baby back in the cradle"},
        {t.taskMsgList2[VC::LEVEL_KID_GIVE_TOYS_TO_BABY][1], "Give it to Jack"},
        {t.toyNames[0], "red airPlane"},
        {t.toyNames[9], "red truck"},
        {t.level_complete_msgs[0], "Thats like a good mom."},
        {t.level_complete_msgs[18], "I'm a strong women because a strong women raised me."},
        {t.level_complete_msgs[21], "Everybody wants to save the Earth; nobody wants to help Mom to do the dishes."},
        {t.level_complete_msgs[22], ""},
    };
    // The loop variable refers to the array element itself, so subtracting the array's start gives
    // the row number for the message.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << "row " << (&c - cases);
    // Number of steps by level type, 33 entries for types 0 to 32; type 13, for example, has 12
    // steps, so its last index is 11.
    const std::vector<int> steps = {2, 4, 2, 7, 6, 4, 1, 7, 2, 2, 4, 4, 3, 12, 5, 3, 8,
                                    3, 6, 7, 6, 11, 5, 8, 10, 9, 2, 4, 2, 2, 2, 5, 2};
    std::set<int> withIncompleteText;
    for (int type = 0; type < static_cast<int>(steps.size()); ++type) {
        EXPECT_EQ(static_cast<int>(t.taskMsgList[type].size()), steps[type]) << type;
        // The row's size is tested and not its text, because a fourth message can be present but
        // blank, as the chicken oven's is.
        if (t.msgList[type].size() == 4) withIncompleteText.insert(type);
    }
    EXPECT_EQ(withIncompleteText, (std::set<int>{3, 12, 14, 25}));
}

TEST_F(HouseTexts, ToyTextsTakeTheToysName) {
    const MsgArray& t = *Started();
    struct Case {
        std::string text;
        int toy;
        std::string want;
    };
    const Case cases[] = {
        {t.msgList[VC::LEVEL_FIND_TOY_SIMPLE][0], 8, "Baby is crying. Pick yellow and blue truck (toy) and give it to baby."},
        {t.taskMsgList2[VC::LEVEL_FIND_TOY_SIMPLE][0], 8, "Find yellow and blue truck"},
        {t.taskMsgList[VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING][0], 6, "Find doll in baby room"},
        {t.taskMsgList[VC::LEVEL_FIND_TOY_SIMPLE][1], 8, "Give it to baby"},  // nothing to format
        {"{0} and {0}", 7, "pig and pig"},
        {"{{0}} is kept", 7, "{0} is kept"},
        {"{1} stays", 7, "{1} stays"},
        {"Find {0}", 10, "Find "},  // no such toy
        {"Find {0}", -1, "Find "},
    };
    // Each {0} is replaced, doubled braces shrink to single ones and {1} is left alone. Toys are
    // numbered 0 to 9, so 10 and -1 put an empty name in place of the marker.
    for (const auto& c : cases) EXPECT_EQ(t.WithToyName(c.text, c.toy), c.want) << "row " << (&c - cases);
}

TEST_F(HouseTexts, QuoteChoiceKeepsItsFixedEntriesAndNeverShowsTwentyOrTwentyTwo) {
    const MsgArray& t = *Started();
    for (int type : {0, 1, 2}) EXPECT_EQ(t.LevelCompleteQuote(type), t.level_complete_msgs[type]);
    EXPECT_EQ(t.LevelCompleteQuote(VC::LEVEL_WASH_PLATES), t.level_complete_msgs[21]);
    std::set<std::string> drawn;
    // Types 3 to 32 are cycled about 13 times; without the plates level that leaves over 380 draws
    // for 17 quotes, enough for each to turn up.
    for (int i = 0; i < 400; ++i) {
        const int type = 3 + i % 30;
        if (type != VC::LEVEL_WASH_PLATES) drawn.insert(t.LevelCompleteQuote(type));
    }
    // The end is exclusive, so this covers indices 3 to 19. Comparing whole sets proves both that
    // nothing else is drawn and that none of these is left out.
    const std::set<std::string> allowed(t.level_complete_msgs.begin() + 3, t.level_complete_msgs.begin() + 20);
    EXPECT_EQ(drawn, allowed);
}

TEST_F(HouseTexts, AMissingOrBrokenTableFileLeavesEmptyTextsAndSaysSo) {
    // In order: no file, a parse error, one toy where ten are needed, two steps against one, type
    // 40 where 39 is the last slot, and a quote that is a number.
    const char* files[] = {
        nullptr,
        "{ not json",
        R"({"toyNames": ["a"], "level_complete_msgs": [], "levels": []})",
        R"({"toyNames": ["0","1","2","3","4","5","6","7","8","9"], "level_complete_msgs": ["q"],
            "levels": [{"type": 3, "msgList": ["i"], "taskMsgList": ["s0", "s1"], "taskMsgList2": ["c0"]}]})",
        R"({"toyNames": ["0","1","2","3","4","5","6","7","8","9"], "level_complete_msgs": ["q"],
            "levels": [{"type": 40, "msgList": [], "taskMsgList": [], "taskMsgList2": []}]})",
        R"({"toyNames": ["0","1","2","3","4","5","6","7","8","9"], "level_complete_msgs": [7], "levels": []})",
    };
    for (const char* file : files) {
        // The fixture is rebuilt by hand for each file, so no table from the row before is left;
        // the last SetUp() is paired with the framework's own TearDown().
        TearDown();
        SetUp();
        UseTableFile(file);
        const MsgArray& t = *Started();
        const std::string row = file ? file : "no file";
        // Loading is all or nothing: the fourth file has ten good toy names and a good message,
        // yet one uneven level leaves everything blank.
        EXPECT_EQ(t.taskMsgList, MsgArray::Rows(MsgArray::kSlots)) << row;
        EXPECT_EQ(t.msgList, MsgArray::Rows(MsgArray::kSlots)) << row;
        EXPECT_EQ(t.toyNames, std::vector<std::string>(10, "")) << row;
        EXPECT_EQ(t.LevelCompleteQuote(1), "") << row;
        ASSERT_FALSE(log.empty()) << row;
        EXPECT_NE(log.back().find("MsgArray"), std::string::npos) << log.back();
    }
}

}  // namespace
