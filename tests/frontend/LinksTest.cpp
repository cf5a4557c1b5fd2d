// The store links and the update prompt: only store and https links open (the platform
// stand-in records each), versions compare part by part, and the file's texts show plain.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/net/Http.h"
#include "engine/platform/PlatformJournal.h"
#include "frontend/AppRating.h"
#include "frontend/AppReview.h"
#include "support/PrefsFixture.h"

namespace {

class Links : public wm::test::PrefsFixture {
protected:
    // Returns the whole journal entries that mention an opened link, not bare addresses, so
    // callers search inside them. The list covers everything since the start of the journal and
    // keeps growing, which is why tests compare sizes or look at its end.
    static std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const auto& e : wm::PlatformJournal::Since(0, {"bridge"}))
            if (e.dump().find("open-url") != std::string::npos) urls.push_back(e.dump());
        return urls;
    }
    // The panel starts hidden, so finding it active means that the prompt chose to show.
    // appVersion keeps its default unless the test sets it.
    AppReview* Prompt() {
        auto* holder = wm::GameObject::Create("Prompt");
        auto* prompt = holder->AddComponent<AppReview>();
        prompt->updatePanel = wm::GameObject::Create("Panel", holder->transform());
        prompt->updatePanel->SetActive(false);
        prompt->updatePanelTitle = wm::GameObject::Create("Title", holder->transform())->AddComponent<wm::Text>();
        prompt->updatepanelMsg = wm::GameObject::Create("Message", holder->transform())->AddComponent<wm::Text>();
        return prompt;
    }
};

TEST_F(Links, OnlyStoreAndHttpsLinksOpen) {
    struct Case {
        const char* link;
        bool opens;
    };
    const Case cases[] = {{"market://details?id=lorveth", true}, {"https://example.org/games", true},
                          {"http://example.org/games", false},  {"javascript:alert(1)", false},
                          {"intent://scan/#Intent;end", false},  {"file:///data/data/x", false},
                          {"https://example.org/a b", false},    {"", false}};
    for (const Case& c : cases) {
        // Taken anew for each link, because links opened by earlier rows stay in the journal. A
        // refused link must return false and also leave no entry.
        const size_t before = Opened().size();
        EXPECT_EQ(AppRating::OpenLink(c.link), c.opens) << c.link;
        EXPECT_EQ(Opened().size(), before + (c.opens ? 1 : 0)) << c.link;
    }
    AppRating::RateUs();
    AppRating::MoreGames();
    const auto opened = Opened();
    // Without two entries the unsigned size() - 2 below would wrap round and index far outside the
    // vector.
    ASSERT_GE(opened.size(), 2u);
    EXPECT_NE(opened[opened.size() - 2].find("market://details?id=lorveth"), std::string::npos);
    EXPECT_NE(opened.back().find("market://"), std::string::npos);
}

TEST_F(Links, VersionsCompareByTheirPartsAndAnythingElseIsNoUpdate) {
    struct Case {
        const char* file;
        const char* app;
        bool newer;
    };
    // Parts compare as numbers, so 1.10 is above 1.9 although it sorts lower as text. A missing
    // part counts as zero: 1.5.0 equals 1.5, while 1.5.1 is newer. Letters, an empty part, a sign
    // or a number too large for 32 bits mean no update.
    const Case cases[] = {{"1.6", "1.5", true},   {"1.5", "1.5", false}, {"1.10", "1.9", true},
                          {"1.9", "1.10", false}, {"2", "1.99", true},   {"1.5.1", "1.5", true},
                          {"1.5.0", "1.5", false}, {"1.6a", "1.5", false}, {"", "1.5", false},
                          {"1..6", "1.5", false}, {"-2", "1.5", false},  {"99999999999", "1.5", false}};
    for (const Case& c : cases) EXPECT_EQ(AppReview::IsNewer(c.file, c.app), c.newer) << c.file << " vs " << c.app;
}

TEST_F(Links, ThePromptShowsANewerEnabledVersionWithItsTextsPlainAndCapped) {
    struct Case {
        const char* what;
        const char* version;
        int enabled;
        const char* title;
        bool shows;
    };
    // Each refused row differs from the first in one thing only: the version, the enabled value,
    // which must be exactly 1, or the title.
    const Case cases[] = {{"newer", "1.6", 1, "New!", true},
                          {"the same", "1.5", 1, "New!", false},
                          {"not enabled", "1.6", 2, "New!", false},
                          {"no title", "1.6", 1, "", false}};
    for (const Case& c : cases) {
        AppReview* prompt = Prompt();
        prompt->appVersion = "1.5";
        AppData data;
        data.android_version_code = c.version;
        data.android_enabled = c.enabled;
        data.title = c.title;
        data.msg = "Get it";
        prompt->CheckUpdateIsAvilabal(data);
        EXPECT_EQ(prompt->updatePanel->activeSelf(), c.shows) << c.what;
    }
    AppReview* prompt = Prompt();
    // The \n is a JSON escape here, because the string is raw, and becomes a line break only in
    // Parse. The prompt drops the tags and turns the break into a space. The unknown key "extra"
    // must not make the parse fail.
    AppData data = *AppData::Parse(R"({"title": "<b>Big</b>\nnews", "msg": ")" + std::string(1000, 'x') +
                                   R"(", "android_version_code": "2.0", "android_enabled": 1, "extra": true})");
    prompt->CheckUpdateIsAvilabal(data);
    EXPECT_EQ(prompt->updatePanelTitle->text, "Big news");
    EXPECT_EQ(prompt->updatepanelMsg->text.size(), AppReview::kMessageCap);
    // Valid JSON that is not an object is refused just like text that is no JSON at all.
    EXPECT_FALSE(AppData::Parse("[1, 2]"));
    EXPECT_FALSE(AppData::Parse("not json"));
}

TEST_F(Links, TheUpdateFileIsFetchedOnlyOverHttps) {
    AppReview* prompt = Prompt();
    // Each address must be turned down before a request is queued, so both the return value and
    // the count of pending requests are checked.
    for (const char* url : {"http://127.0.0.1:1/update.json", "ftp://x/update.json", ""}) {
        prompt->jsonFileUrl = url;
        EXPECT_FALSE(prompt->RequestForFile()) << url;
        EXPECT_EQ(wm::Http::pendingCount(), 0u) << url;
    }
}

}  // namespace
