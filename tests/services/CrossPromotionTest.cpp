// The cross-promotion list against a local server: choosing an entry, the picture cache
// kept in its own folder under hashed names, and what a hostile list cannot do.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/prefs/PlayerPrefs.h"
#include "services/HouseAdServerData.h"
#include "services/WebRequests.h"
#include "support/LocalHttpServer.h"
#include "support/PrefsFixture.h"

namespace {

namespace fs = std::filesystem;
using wm::test::LocalHttpServer;

// A 2 x 2 PNG picture.
const char kPngBytes[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\x21\x67\xf3\x1f\x84\x19\x60\x0c\x00\x4b\x30\x08\x85\x48\xce\xd6\xad\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// The length is passed because the data holds zero bytes, and a string built from the pointer
// alone would stop at the first one. The subtracted 1 leaves out the terminator that the literal
// adds.
const std::string kPng(kPngBytes, sizeof kPngBytes - 1);

// A local server plays both the list and the pictures, and the real component downloads, filters,
// picks and caches. A test builds a list with Entry, hands it to StartWith and runs frames until
// the component reports a loaded ad. Results are then read from the component's fields, the
// server's request count, the journal, the preferences and the files on disk.
class CrossPromotion : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The data folder lies one level below the temporary folder, which lets FilesWritten tell
        // cached files from those kept directly in the temporary folder.
        wm::Application::SetPaths(dir + "/data", WENDMOOR_SOURCE_DIR);
        fs::create_directories(dir + "/data");
        server.Add("/pic/a.png", LocalHttpServer::Route(LocalHttpServer::Mode::Answer, 200, kPng));
    }
    // Starts the component on the list at "/list" and runs frames until  or a timeout.
    HouseAdServerData* StartWith(const std::string& list) {
        server.Add("/list", LocalHttpServer::Route(LocalHttpServer::Mode::Answer, 200, list));
        auto* ads = wm::GameObject::Create("HouseAds")->AddComponent<HouseAdServerData>();
        // No frame runs between adding the component and setting this address, so the caller's
        // first frames already work with the test's list.
        ads->listUrl = server.Url("/list");
        return ads;
    }
    template <class Done>
    void RunUntil(Done done) {
        // Each round runs one frame and then sleeps 5 ms, which gives the server real time to
        // answer. That is about two seconds for 400 rounds. Running out of rounds is not reported,
        // so callers have to check the condition themselves afterwards.
        for (int i = 0; i < 400 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Every file written outside the preferences, relative to the temporary folder.
    std::vector<std::string> FilesWritten() const {
        std::vector<std::string> files;
        // Files lying directly in the temporary folder are left out by comparing their parent with
        // it; anything deeper is returned.
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().parent_path() != fs::path(dir))
                files.push_back(fs::relative(e.path(), dir).string());
        return files;
    }
    // The arguments go into the JSON text unescaped, so a quote or backslash in them would break
    // the list. The value is written as a string, and "0" marks an entry as inactive.
    std::string Entry(const std::string& id, const std::string& image, const std::string& value = "1") {
        return R"({"id":")" + id + R"(","name":"N","image_url":")" + image + R"(","value":")" + value +
               R"(","desc":"D"})";
    }
    LocalHttpServer server;
};

TEST_F(CrossPromotion, SkipsInstalledApplicationsAndCachesThePictureOnceUnderAHashedName) {
    wm::Device::SetInstalledApps({"com.maker.first"});
    auto* ads = StartWith("[" + Entry("com.maker.first", server.Url("/pic/a.png")) + "," +
                          Entry("com.maker.second", server.Url("/pic/a.png")) + "]");
    RunUntil([&] { return ads->isLoaded; });
    ASSERT_TRUE(ads->isLoaded);
    EXPECT_EQ(ads->ad.id, "com.maker.second");
    // The index counts places in the received list, so the skipped first entry still takes up 0.
    EXPECT_EQ(ads->currentAd, 1);
    ASSERT_TRUE(ads->ad.image && ads->ad.image->texture);
    EXPECT_EQ(ads->ad.image->texture->width, 2);
    const fs::path cached = WebRequests::CacheFile(server.Url("/pic/a.png"));
    EXPECT_EQ(cached.parent_path(), fs::path(dir + "/data/house_ads"));
    // Comparing the whole list also proves that no second file, such as a partial download, was
    // left behind.
    EXPECT_EQ(FilesWritten(), std::vector<std::string>{fs::relative(cached, dir).string()});

    // A second choice reads the cache: the server sees no new picture request.
    const int requests = server.requestCount();
    // Without clearing the flag, RunUntil would return at once on the first result.
    ads->isLoaded = false;
    ads->LoadHouseAd();
    RunUntil([&] { return ads->isLoaded; });
    EXPECT_TRUE(ads->isLoaded);
    // The count covers every request, so the list is not fetched a second time either.
    EXPECT_EQ(server.requestCount(), requests);
}

TEST_F(CrossPromotion, MalformedListsChooseNothing) {
    // The three lists fail at different depths: text that does not parse, an object where an array
    // is expected, and an entry without a picture address or value.
    for (const std::string list : {"{not json", R"({"id":"com.a.b"})", R"([{"id":"com.a.b","name":"N"}])"}) {
        SCOPED_TRACE(list);
        auto* ads = StartWith(list);
        RunUntil([&] { return server.requestCount() > 0 && wm::Time::frameCount() > 30; });
        Frames(10);
        EXPECT_TRUE(ads->adData.empty());
        EXPECT_FALSE(ads->isLoadingAd);
        EXPECT_FALSE(ads->isLoaded);
        // The component is destroyed and a frame is run so that it does not carry on beside the
        // one made for the next list.
        wm::Destroy(ads->gameObject());
        Frames(1);
    }
    EXPECT_TRUE(FilesWritten().empty());
}

TEST_F(CrossPromotion, AHostilePictureAddressWritesOnlyInsideTheCacheFolder) {
    const std::string hostile = server.Url("/pic/../../escape.png?name=../../../escape.png");
    // The address may reach the server with its ".." steps resolved or as written. Both forms are
    // served, so the picture can be delivered either way.
    server.Add("/escape.png?name=../../../escape.png", LocalHttpServer::Route(LocalHttpServer::Mode::Answer, 200, kPng));
    server.Add("/pic/../../escape.png?name=../../../escape.png",
               LocalHttpServer::Route(LocalHttpServer::Mode::Answer, 200, kPng));
    auto* ads = StartWith("[" + Entry("com.maker.app", hostile) + "]");
    // The second request is the picture's, after the list's, so waiting also ends when the picture
    // is fetched but not accepted.
    RunUntil([&] { return ads->isLoaded || server.requestCount() >= 2; });
    Frames(10);
    for (const auto& file : FilesWritten()) {
        // A reverse search limited to position 0 is a test for a leading prefix.
        EXPECT_EQ(file.rfind("data/house_ads/", 0), 0u) << file;
        EXPECT_EQ(file.find("escape"), std::string::npos) << file;
    }
    // Three steps up from data/house_ads is the parent of the temporary folder. FilesWritten does
    // not look there, so that place is checked separately.
    EXPECT_FALSE(fs::exists(fs::path(dir).parent_path() / "escape.png"));
    // The resource lookup gets a plain name at most, never a path.
    const std::string base = WebRequests::ResourceBaseName(hostile);
    EXPECT_EQ(base.find_first_of("./?"), std::string::npos) << base;
}

TEST_F(CrossPromotion, OnlyApplicationIdsReachTheStoreLinkAndThePreferences) {
    struct Case {
        const char* id;
        bool accepted;
    };
    // An id needs at least two parts joined by single dots, and a part may not start with a digit.
    // Underscores and digits are fine further in, as in "app_2". Empty parts, slashes and
    // ampersands are refused.
    for (const Case& c : {Case{"com.maker.app_2", true}, Case{"com.maker", true}, Case{"single", false},
                          Case{"com..maker", false}, Case{"com.maker/../../x", false}, Case{"com.maker&x=1", false},
                          Case{"com.1maker", false}, Case{".com.maker", false}, Case{"", false}})
        EXPECT_EQ(HouseAdServerData::IsApplicationId(c.id), c.accepted) << c.id;

    auto* ads = StartWith("[" + Entry("com.evil/../../x&y=1", server.Url("/pic/a.png")) + "," +
                          Entry("com.maker.good", server.Url("/pic/a.png")) + "]");
    RunUntil([&] { return ads->isLoaded; });
    ASSERT_TRUE(ads->isLoaded);
    // The entry with the bad id is dropped from the stored list itself, not merely passed over
    // when choosing.
    ASSERT_EQ(ads->adData.size(), 1u);
    EXPECT_EQ(ads->ad.id, "com.maker.good");
    // The sequence number is taken just before the click, so the entries read afterwards exclude
    // the loading phase.
    const uint64_t since = wm::PlatformJournal::nextSeq();
    ads->ClickADBtn();
    const auto calls = wm::PlatformJournal::Since(since);
    EXPECT_NE(nlohmann::json(calls).dump().find("market://details?id=com.maker.good"), std::string::npos);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(std::string(HouseAdServerData::kShownPrefix) + "com.maker.good", 0), 1);
    // The id is stored behind a prefix, so an id from the list cannot name some other preference.
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(wm::PlayerPrefs::GetInt("com.maker.good", -1), -1);
}

TEST_F(CrossPromotion, CursorSkipsInactiveEntriesAndTheAdIsNeverShown) {
    // The saved cursor lies beyond a list of two entries, as it can after the list shrinks. The
    // choice must still land on the active entry, and its index, 1, is saved back.
    wm::PlayerPrefs::SetInt(HouseAdServerData::kCursorKey, 7);
    auto* ads = StartWith("[" + Entry("com.maker.off", server.Url("/pic/a.png"), "0") + "," +
                          Entry("com.maker.on", server.Url("/pic/a.png")) + "]");
    RunUntil([&] { return ads->isLoaded; });
    EXPECT_EQ(ads->ad.id, "com.maker.on");
    EXPECT_EQ(wm::PlayerPrefs::GetInt(HouseAdServerData::kCursorKey, -1), 1);
    // The call answers false even though an ad is loaded.
    EXPECT_FALSE(ads->ShowHouseAd());
}

}  // namespace
