// A full disk: the game plays on with what it was told to keep, says so once, and saves it all
// when there is room again.

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsStorage.h"
#include "support/EngineFixture.h"
#include "support/SmallDisk.h"

namespace wm::test {
namespace {

class PrefsFullDisk : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        if (!disk.ok()) GTEST_SKIP() << "no right to mount a small file system here";
        Reopen();
        PrefsStorage::writeRefused().Subscribe([this] { ++told; });
    }
    void TearDown() override {
        PrefsStorage::Reset();
        EngineFixture::TearDown();
    }
    void Reopen() {
        PrefsStorage::Reset();
        std::string error;
        ASSERT_TRUE(PrefsStorage::Open(disk.path(), error)) << error;
    }
    SmallDisk disk{2048};
    int told = 0;
};

TEST_F(PrefsFullDisk, RefusedChangesWaitAndAreSavedWhenThereIsRoom) {
    PlayerPrefs::SetInt("player_coins", 100);
    PlayerPrefs::SetString("gone", "soon");
    disk.Fill();
    for (int i = 0; i < 50; ++i) PlayerPrefs::SetString("note" + std::to_string(i), std::string(2000, 'n'));
    PlayerPrefs::SetInt("player_coins", 340);
    PlayerPrefs::DeleteKey("gone");
    PrefsStorage::PutRecord("store_d", "[1,2,3]");
    EXPECT_EQ(told, 1) << "the player is told once";
    EXPECT_TRUE(PrefsStorage::hasPending());
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 340) << "the game plays on with the new value";
    EXPECT_FALSE(PrefsStorage::RetryPending()) << "still full";

    disk.Empty();
    EXPECT_TRUE(PrefsStorage::RetryPending());
    EXPECT_FALSE(PrefsStorage::hasPending());
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("player_coins"), 340);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetString("note49"), std::string(2000, 'n'));
    ASSERT_NE(PrefsStorage::FindRecord("store_d"), nullptr);

    disk.Fill();  // a second time the disk fills, the player is told again
    PlayerPrefs::SetString("more", std::string(100000, 'm'));
    EXPECT_EQ(told, 2);
}

}  // namespace
}  // namespace wm::test
