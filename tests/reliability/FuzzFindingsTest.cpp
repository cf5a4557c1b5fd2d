// Inputs the fuzz targets found faults with, kept as plain cases. In the sanitizer build a
// relapse is a sanitizer report; in every build, a wrong answer.

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/prefs/PrefsStorage.h"
#include "engine/prefs/SavePackage.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/UiManager.h"
#include "reliability/DataFolder.h"
#include "support/EngineFixture.h"
#include "support/GameProcess.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;

class NotificationFile : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = FreshDataDir();
        Application::SetPaths(data, WENDMOOR_SOURCE_DIR);
    }
    void TearDown() override {
        // The base tear-down goes first, so a file it might cause to be written is still seen by
        // the check. Damaged files are allowed because the cases below damage theirs on purpose.
        EngineFixture::TearDown();
        EXPECT_TRUE(DataFolder::Strangers(data, true).empty()) << nlohmann::json(DataFolder::Strangers(data, true));
        fs::remove_all(data);
    }
    std::string data;
};

TEST_F(NotificationFile, NumbersThatAreNotWholeOrDoNotFitMakeTheFileDamaged) {
    // The time is larger than 32 bits can hold, so this entry also shows that a long "fire-ms" is
    // valid while "id" and "badge" are held to an int.
    const std::string good = R"({"id": 1, "fire-ms": 4102444800000, "badge": 2})";
    struct Case {
        const char* what;
        std::string file;
        // The number of notifications expected after reading. A 0 also means that the file must
        // have been set aside as damaged.
        size_t scheduled;
    };
    const Case cases[] = {
        {"whole numbers", R"({"next-id": 2, "channels": [], "scheduled": [)" + good + R"(], "displayed": []})", 1},
        {"an id far past an int", R"({"next-id": 2, "channels": [], "scheduled": [{"id": 1e30, "fire-ms": 1}], "displayed": []})", 0},
        {"a fractional time", R"({"next-id": 2, "channels": [], "scheduled": [{"id": 1, "fire-ms": 1.5}], "displayed": []})", 0},
        {"a badge past an int", R"({"next-id": 2, "channels": [], "scheduled": [{"id": 1, "fire-ms": 1, "badge": 99999999999}], "displayed": []})", 0},
        {"a next id past an int", R"({"next-id": 18446744073709551615, "channels": [], "scheduled": [], "displayed": []})", 0},
        {"an importance past an int", R"({"channels": [{"id": "c", "importance": -1e300}], "scheduled": [], "displayed": []})", 0},
    };
    for (const Case& c : cases) {
        LocalNotifications::Reset();
        // Without this, the file set aside by the case before would satisfy the check below even
        // if the present one was not set aside.
        fs::remove(data + "/notifications.json.damaged");
        // The file is written after the reset and before scheduled() is asked, so the answer comes
        // from this case's text and not from the list of the last case.
        std::ofstream(data + "/notifications.json") << c.file;
        EXPECT_EQ(LocalNotifications::scheduled().size(), c.scheduled) << c.what;
        EXPECT_EQ(fs::exists(data + "/notifications.json.damaged"), c.scheduled == 0) << c.what << ": kept aside";
    }
}

TEST_F(EngineFixture, WholeNumbersThatDoNotFitTheirFieldAreRefusedNotWrapped) {
    struct Case {
        const char* layer;
        bool builds;
    };
    // 4294967297 wrapped into an int would be layer 1.
    const Case cases[] = {{"1", true}, {"4294967297", false}, {"-4294967295", false}, {"18446744073709551615", false}};
    // -4294967295 would wrap to layer 1 just as 4294967297 would, and the largest 64-bit number
    // would become -1. The number is pasted in as text so that the parser meets it exactly as a
    // scene file would hold it.
    for (const Case& c : cases) {
        const std::string scene = std::string(R"([{"name": "Box", "layer": )") + c.layer + "}]";
        bool built = true;
        try {
            ObjectSerializer::Load(ObjectSerializer::Parse(scene, "test"), nullptr, World::activeScene(), "test");
        } catch (const SceneFileError&) {
            // Only the loader's own error counts as a refusal; an exception of another type leaves
            // the loop and fails the test.
            built = false;
        }
        EXPECT_EQ(built, c.builds) << c.layer;
    }

    struct Entry {
        int id = 0;
        void visit(FieldVisitor& v) { v.field("id", id); }
    };
    std::vector<Entry> entries;
    // 4294967296 would wrap to 0, which is also the default of id, so the test relies on the
    // result of Load and not on the value read.
    PrefsStorage::PutRecord("list", R"([{"id": 4294967296}])");
    EXPECT_FALSE(SavePackage::Load("list", entries)) << "a saved list out of range reads as absent";
    std::vector<unsigned> counts;
    // Wrapped into an unsigned, -1 would turn into 4294967295, a count that looks valid.
    PrefsStorage::PutRecord("counts", "[-1]");
    EXPECT_FALSE(SavePackage::Load("counts", counts));
}

// The throw game's saved counters at the top of an int: the title counted past it, and the
// opponents' lives and a won level keep the counters rather than wrapping them to negative numbers.
class ThrowCounters : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        // The scene is looked up by name below, and ByName's result is dereferenced without a
        // check, so the build list has to be loaded first.
        BuildList::Load(WENDMOOR_SOURCE_DIR);
    }
    void TearDown() override {
        EXPECT_TRUE(DataFolder::Strangers(dir).empty()) << nlohmann::json(DataFolder::Strangers(dir));
        PrefsFixture::TearDown();
    }
};

TEST_F(ThrowCounters, ALevelAndCashAtTheTopOfAnIntAreShownAndKeptNotWrapped) {
    // The counters are saved before the scene is loaded, so its objects find them in place when
    // they start.
    PlayerPrefs::SetInt("level", INT_MAX);
    PlayerPrefs::SetInt("cash", INT_MAX - 5);
    PlayerPrefs::SetInt("opponentLives", INT_MAX);
    ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByName("DiaperThrow"), LoadSceneMode::Single));
    Frames(2);
    auto* manager = ThrowGame::GameManager::Instance();
    auto* weapon = ThrowGame::ThrowWeaponController::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(weapon, nullptr);
    // The title shows the saved level plus one: 2147483647 becomes 2147483648, which an int cannot
    // hold, so the sum has to be made in a wider type.
    EXPECT_EQ(ThrowGame::UiManager::Instance()->levelText->text, "LEVEL 2147483648");
    EXPECT_EQ(manager->opponentChances, INT_MAX);
    // Adding 40 to the saved 2147483642 would give 2147483682, which is 35 past the top of an int.
    // The cash must therefore stop at INT_MAX.
    weapon->cash = 40;
    manager->LevelComplete(0);
    // The level is already at the top, so winning it has to leave the number as it is.
    EXPECT_EQ(PlayerPrefs::GetInt("level"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), INT_MAX);
}

// A level file naming an opponent category the game has not read past the end of its table.
TEST_F(ThrowCounters, AnOpponentOfNoKnownCategoryPlaysAsTheFirst) {
    ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByName("DiaperThrow"), LoadSceneMode::Single));
    Frames(2);
    auto* manager = ThrowGame::GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    using Cat = ThrowGame::OpponentController::OpponentCat;
    for (int category : {-7, 6, 1 << 30}) {
        auto* opponent = GameObject::Create("Opponent")->AddComponent<ThrowGame::OpponentController>();
        // The category is set before the component's first frame runs, as a value from a level
        // file would be, and the result is read after that frame.
        opponent->opponentCat = static_cast<Cat>(category);
        Frames(1);
        // The field itself must be corrected, not just the lookup, so that later code reading
        // opponentCat also gets a known category. The hits then come from the first category's
        // setting.
        EXPECT_EQ(opponent->opponentCat, Cat::E1) << category;
        EXPECT_EQ(opponent->bodyHits, static_cast<float>(manager->E1_bodyChances)) << category;
    }
}

}  // namespace
}  // namespace wm::test
