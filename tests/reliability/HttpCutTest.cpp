// Answers cut mid-way under the cross-promotion: a list or a picture whose connection closes
// before its length is reached is an error, nothing half-read is chosen or cached, and a
// picture cache left damaged (a kill while it was written) is fetched again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "reliability/DataFolder.h"
#include "services/HouseAdServerData.h"
#include "services/WebRequests.h"
#include "support/LocalHttpServer.h"
#include "support/PrefsFixture.h"

namespace {

namespace fs = std::filesystem;
using wm::test::LocalHttpServer;
using Mode = LocalHttpServer::Mode;

// A 2 x 2 PNG picture.
const char kPngBytes[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\x38\x21\x67\xf3\x1f\x84\x19\x60\x0c\x00\x4b\x30\x08\x85\x48\xce\xd6\xad\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// The length is passed because the picture contains zero bytes, at which a string built from the
// pointer alone would end. The 1 taken off is the literal's own closing zero.
const std::string kPng(kPngBytes, sizeof kPngBytes - 1);

class HttpCut : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // The game's data goes in a folder below the fixture's, and only that folder is searched
        // for strangers.
        wm::Application::SetPaths(dir + "/data", WENDMOOR_SOURCE_DIR);
        fs::create_directories(dir + "/data");
    }
    void TearDown() override {
        EXPECT_TRUE(wm::test::DataFolder::Strangers(dir + "/data").empty())
            << nlohmann::json(wm::test::DataFolder::Strangers(dir + "/data"));
        PrefsFixture::TearDown();
    }
    // Sets the address before any frame runs, so the component's first request already goes to the
    // local server. Routes for pictures are added by the tests themselves.
    HouseAdServerData* StartWith(LocalHttpServer::Route list) {
        server.Add("/list", std::move(list));
        auto* ads = wm::GameObject::Create("HouseAds")->AddComponent<HouseAdServerData>();
        ads->listUrl = server.Url("/list");
        return ads;
    }
    std::string List() const {
        return R"([{"id":"com.maker.app","name":"N","image_url":")" + server.Url("/pic/a.png") +
               R"(","value":"1","desc":"D"}])";
    }
    template <class Done>
    void RunUntil(Done done) {
        for (int i = 0; i < 400 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    LocalHttpServer server;
};

TEST_F(HttpCut, AListCutMidwayChoosesNothing) {
    auto* ads = StartWith({Mode::CloseMidway, 200, List()});
    // A counted request shows only that the list was asked for, so frames past 60 are also awaited
    // to let the broken answer be dealt with.
    RunUntil([&] { return server.requestCount() > 0 && wm::Time::frameCount() > 60; });
    EXPECT_TRUE(ads->adData.empty());
    EXPECT_FALSE(ads->isLoadingAd);
    EXPECT_FALSE(ads->isLoaded);
}

TEST_F(HttpCut, APictureCutMidwayIsNeitherShownNorCached) {
    server.Add("/pic/a.png", {Mode::CloseMidway, 200, kPng});
    auto* ads = StartWith({Mode::Answer, 200, List()});
    // The first request is for the list and the second for the picture it names.
    RunUntil([&] { return server.requestCount() >= 2 && wm::Time::frameCount() > 60; });
    // The list arrived whole, so its one entry is there and only the picture is lacking.
    ASSERT_EQ(ads->adData.size(), 1u);
    EXPECT_FALSE(ads->isLoaded);
    EXPECT_FALSE(fs::exists(WebRequests::CacheFile(server.Url("/pic/a.png"))));
}

TEST_F(HttpCut, ADamagedCachedPictureIsFetchedAgain) {
    server.Add("/pic/a.png", {Mode::Answer, 200, kPng});
    const fs::path cached = WebRequests::CacheFile(server.Url("/pic/a.png"));
    fs::create_directories(cached.parent_path());
    // The unnamed stream closes at the end of this statement, so the 20 bytes are on disk before
    // the component looks for the picture.
    std::ofstream(cached, std::ios::binary) << kPng.substr(0, 20);  // half written when the game was killed
    auto* ads = StartWith({Mode::Answer, 200, List()});
    RunUntil([&] { return ads->isLoaded; });
    // RunUntil may have run out of rounds, and the picture's texture must not be reached for
    // unless loading really finished.
    ASSERT_TRUE(ads->isLoaded);
    EXPECT_EQ(ads->ad.image->texture->width, 2);
    EXPECT_EQ(fs::file_size(cached), kPng.size()) << "the cache holds the whole picture again";
}

}  // namespace
