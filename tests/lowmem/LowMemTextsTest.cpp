// The low-memory house's text table: rows by level type put in place at the start, exact
// texts (blanks and typos kept), and a broken table file leaving the texts empty.

#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>

#include "chapters/house/MsgArray.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "lowmem/MsgArrayLED.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"

namespace {

using led::MsgArrayLED;
using VC = VariableConstants;
namespace fs = std::filesystem;

// Checks one text table component by building it on a fresh engine, running a single frame so that
// its start reads the table file, and comparing the lists it filled. The fixture routes log lines
// into `log` and points the engine at the source tree, so the shipped table is the one read unless
// a test moves the paths. What the component holds before that frame matters too: a failed load
// must leave the same empty state.
class LowMemTexts : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Log::SetSink([this](wm::Log::Level, std::string_view line) { log.emplace_back(line); });
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
    }
    void TearDown() override {
        // The sink captures this fixture, so it has to go before the object is destroyed.
        wm::Log::SetSink(nullptr);
        wm::Application::SetPaths(".", ".");
        EngineFixture::TearDown();
        if (!root.empty()) fs::remove_all(root);
    }
    static MsgArrayLED* Started() {
        auto* table = wm::GameObject::Create("MsgArrayLED")->AddComponent<MsgArrayLED>();
        Frames(1);
        return table;
    }

    std::vector<std::string> log;
    std::string root;
};

TEST_F(LowMemTexts, TheStartFillsTheThirtyThreeRowsAndTheQuotes) {
    auto* table = wm::GameObject::Create("MsgArrayLED")->AddComponent<MsgArrayLED>();
    // The toy names are there from construction, while the quotes are 20 empty strings until the
    // start replaces them with the file's 23.
    EXPECT_EQ(table->toyNames[2], "yellow ball");
    EXPECT_TRUE(table->taskMsgList[0].empty());
    EXPECT_EQ(table->level_complete_msgs, std::vector<std::string>(20, ""));
    Frames(1);
    ASSERT_EQ(table->taskMsgList.size(), 40u);
    for (int type = 0; type < MsgArrayLED::kSlots; ++type) {
        // Types 0 to 32 make the 33 filled rows; a text in any slot above 32 fails as well.
        EXPECT_EQ(!table->taskMsgList[type].empty(), type <= 32) << type;
        EXPECT_EQ(!table->msgList[type].empty(), type <= 32) << type;
    }
    ASSERT_EQ(table->level_complete_msgs.size(), 23u);
    EXPECT_EQ(table->level_complete_msgs.back(), "");
    EXPECT_TRUE(log.empty());
}

TEST_F(LowMemTexts, TextsAreExactAndDifferFromTheFullHouses) {
    const MsgArrayLED& t = *Started();
    struct Case {
        // A reference into the table, which outlives the cases because its component stays in the
        // world for the whole test.
        const std::string& got;
        std::string want;
    };
    const Case cases[] = {
        {t.msgList[VC::LEVEL_CHOOSNI_SIMPLE][0], "Baby is crying. Wash pacifier and give it to the baby."},
        {t.msgList[VC::LEVEL_CHOOSNI_SIMPLE][2],
         "Congratulations! You have completed the level. \n Retry it OR go to next level."},
        {t.msgList[VC::LEVEL_PLAY_MUSIC_DEVICE][1], ""},
        {t.taskMsgList[VC::LEVEL_DIAPER_CHANGE_SIMPLE][4], "Wear it to the baby"},
        {t.taskMsgList[VC::LEVEL_MOTHER_POOP_SIMPLE][1], "Flush poop"},
        {t.taskMsgList[VC::LEVEL_EXTINGUISH_FIRE][0],
         "Your kitchen is on fire. Pick up the fire extinguisher, hanged on the wall"},
        {t.taskMsgList[VC::LEVEL_FEEDER_SIMPLE][1], " Wash the feeder"},
        {t.taskMsgList[VC::LEVEL_BABY_VITAMIN_DROPS][2], ""},
        {t.level_complete_msgs[18], "I'm a strong women because a strong women raised me."},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(MsgArray::Format(t.taskMsgList[VC::LEVEL_FIND_TOY_SIMPLE][0], t.toyNames[2]),
              "Find out yellow ball located in the baby's room");
}

TEST_F(LowMemTexts, ABrokenOrMissingTableLeavesTheTextsEmptyWithOneError) {
    // No file, text that does not parse, and valid JSON whose lists are too short: each has to
    // fail in the same way.
    const char* files[] = {nullptr, "{", R"({"toyNames": ["a"], "level_complete_msgs": [], "levels": []})"};
    for (const char* text : files) {
        wm::test::EngineFixture::SetUp();
        root = wm::test::FreshDataDir();
        fs::create_directories(root + "/assets/resources/Texts");
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the table is read.
        if (text) std::ofstream(root + "/assets/resources/Texts/HouseMessagesLED.json") << text;
        wm::Application::SetPaths(root, root);
        log.clear();
        const MsgArrayLED& t = *Started();
        EXPECT_TRUE(t.taskMsgList[0].empty()) << (text ? text : "no file");
        // 20 is the size from before the start, so a failed load has not resized the list.
        EXPECT_EQ(t.level_complete_msgs.size(), 20u);
        EXPECT_EQ(std::ranges::count_if(log, [](const std::string& l) { return l.starts_with("MsgArrayLED"); }), 1)
            << (text ? text : "no file");
        fs::remove_all(root);
        root.clear();
    }
}

}  // namespace
