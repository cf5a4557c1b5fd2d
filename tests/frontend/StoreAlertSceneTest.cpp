// The shortage alerts of the home scene: whichever screen finds the player short, the alert
// names the currency she lacks (the game manager's alert tables, index 0 coins, 1 keys).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;

class StoreAlerts : public wm::test::PrefsFixture {
protected:
    // The paths are set before the build list and the scene are loaded, and the game manager is
    // fetched only after a frame has run. A failed ASSERT here keeps the test body from running on
    // a null manager.
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
        ASSERT_TRUE(
            wm::SceneManager::LoadNow(*wm::BuildList::ByIndex(8), wm::LoadSceneMode::Single));
        Frames(1);
        game = StoreManager::Instance();
        ASSERT_NE(game, nullptr);
    }
    // An ASSERT in a helper returns from the helper only, so a wrong path is reported and the step
    // goes on to its own checks.
    static void Press(const std::string& path) {
        wm::GameObject* object = wm::World::FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<wm::Button>()->Press();
        Frames(2);
    }
    StoreManager* game = nullptr;
};

TEST_F(StoreAlerts, EachShortageShowsTheTextsOfItsCurrency) {
    struct Step {
        const char* what;
        std::vector<std::string> presses;
        const char* title;
    };
    const std::string store = "GameManager/StoreCanvas/StorePanel";
    // The steps share one scene and build on each other: the second opens the store, the third
    // switches its tab, and the fourth closes it. The last step repeats the first price after a
    // key shortage, so texts left from the key alert would show.
    const Step steps[] = {
        {"the menu's chapter price",
         {"MainMenu/Buttons/Chapters/Shopping/Lock/Unlock/Price"},
         "Not enough coins"},
        {"a store item",
         {"MainMenu/Buttons/Store", store + "/Cat0/Page0/Item1"},
         "Not enough coins"},
        {"a decoration", {store + "/Main/Tab3", store + "/Cat3/Page0/Reward4"}, "Not enough keys"},
        {"the chapter price after a key shortage",
         {store + "/Close", "MainMenu/Buttons/Chapters/Shopping/Lock/Unlock/Price"},
         "Not enough coins"},
    };
    wm::GameObject* alert = wm::World::FindByPath("GameManager/ShortageAlert");
    ASSERT_NE(alert, nullptr);
    for (const Step& s : steps) {
        // Hiding the alert first ensures that only this step's presses can have shown it.
        alert->SetActive(false);
        for (const std::string& path : s.presses) Press(path);
        EXPECT_TRUE(alert->activeSelf()) << s.what;
        EXPECT_EQ(game->error_title->text, s.title) << s.what;
        // The title is compared as a std::string, by its text and not by pointer, to choose
        // message 1 for keys or 0 for coins.
        EXPECT_EQ(game->error_msg->text,
                  game->alert_msgs[s.title == std::string("Not enough keys") ? 1 : 0])
            << s.what;
    }
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS, 0), 0) << "nothing was taken";
}

}  // namespace
