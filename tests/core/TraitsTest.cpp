// The ten trait scores: written on the first start, raised and lowered within 0..100, shown
// in the panel's records, kept across a restart, and a damaged save mended to ten scores.

#include <gtest/gtest.h>

#include <vector>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/platform/AdMediationSdk.h"
#include "engine/prefs/SavePackage.h"
#include "frontend/TraitsQuizManager.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

const std::vector<int> kStarting = {10, 20, 30, 3, 40, 50, 0, 60, 70, 85};

class Traits : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        store = StartGameManager(kStarting);
    }
    // A game manager with a scene's starting scores and one main trait grouping IQ and Hygiene.
    static StoreManager* StartGameManager(const std::vector<int>& starting) {
        auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        manager->traitsPoints = starting;
        manager->gameTraits = {{0, "Smart", 7, 0, "", {{4, "IQ", 0, ""}, {6, "Hygiene", 0, ""}}}};
        Frames(1);
        manager->HideLoadingPanel();
        return manager;
    }
    static std::vector<int> Saved() {
        std::vector<int> saved;
        EXPECT_TRUE(wm::SavePackage::Load(VariableConstants::TRAITS_DATA, saved));
        return saved;
    }
    // A new run of the game on the same data folder.
    StoreManager* Restart(const std::vector<int>& starting) {
        wm::Runtime::ResetAll();
        Reopen();
        return StartGameManager(starting);
    }
    StoreManager* store = nullptr;
};

TEST_F(Traits, TheFirstStartSavesTheStartingScores) {
    EXPECT_EQ(Saved(), kStarting);
    EXPECT_EQ(store->traitsPoints, kStarting);
    const Trait& smart = store->gameTraits[0];
    EXPECT_EQ(smart.subtraits[0].traitCurrentPoints, 40);  // id 4 shows the IQ score
    EXPECT_EQ(smart.subtraits[1].traitCurrentPoints, 0);
    EXPECT_EQ(smart.traitCurrentPoints, 7);  // the main trait's own number is left alone
}

TEST_F(Traits, RaisesStayWithinZeroToAHundredAndAreSavedAndShown) {
    struct Case {
        TraitType type;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {TraitType::Hygiene, 120, 100},  // 0 + 120
        {TraitType::Humor, -5, 0},       // 3 - 5
        {TraitType::Patience, 30, 100},  // 85 + 30
        {TraitType::IQ, 15, 55},         // 40 + 15
        {TraitType::Strength, -100, 0},  // 10 - 100
        {TraitType::Confidence, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TraitName(c.type));
        const int id = static_cast<int>(c.type);
        store->SaveTraitsData(id, c.amount);
        EXPECT_EQ(store->traitsPoints[id], c.expected);
        EXPECT_EQ(Saved()[id], c.expected);
    }
    EXPECT_EQ(store->gameTraits[0].subtraits[0].traitCurrentPoints, 55);
    EXPECT_EQ(store->gameTraits[0].subtraits[1].traitCurrentPoints, 100);
    store->SaveTraitsData(10, 5);  // no such trait: nothing changes
    store->SaveTraitsData(-1, 5);
    EXPECT_EQ(Saved().size(), 10u);
}

TEST_F(Traits, ScoresSurviveARestartWhateverTheSceneStartsWith) {
    store->SaveTraitsData(static_cast<int>(TraitType::Empathy), 25);
    store->SaveTraitsData(static_cast<int>(TraitType::Humor), 50);
    const std::vector<int> before = store->traitsPoints;

    StoreManager* again = Restart(std::vector<int>(10, 5));
    EXPECT_EQ(again->traitsPoints, before);
    EXPECT_EQ(again->traitsPoints[static_cast<int>(TraitType::Empathy)], 85);
    EXPECT_EQ(again->gameTraits[0].subtraits[0].traitCurrentPoints, 40);
}

TEST_F(Traits, ADamagedSaveIsMendedToTenScoresInRange) {
    struct Case {
        const char* what;
        std::vector<int> saved;
        std::vector<int> loaded;
    };
    const Case cases[] = {
        {"too short: the starting scores fill the rest",
         {90, 91, 92},
         {90, 91, 92, 3, 40, 50, 0, 60, 70, 85}},
        {"too long: the tail goes",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"out of range", {-4, 200, 3, 4, 5, 6, 7, 8, 9, 10}, {0, 100, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"empty", {}, kStarting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::SavePackage::Save(VariableConstants::TRAITS_DATA, c.saved);
        StoreManager* again = Restart(kStarting);
        EXPECT_EQ(again->traitsPoints, c.loaded);
        again->SaveTraitsData(static_cast<int>(TraitType::Patience),
                              1);  // indexes every trait safely
        EXPECT_EQ(Saved().size(), 10u);
    }
}

// The quiz button: a rewarded ad first; only a rewarded close starts the quiz and closes the
// traits panel.
TEST_F(Traits, TheQuizStartsOnlyAfterARewardedAd) {
    for (bool displayFails : {false, true}) {
        SCOPED_TRACE(displayFails ? "the ad fails to show" : "the ad is watched");
        wm::Runtime::ResetAll();
        Reopen();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        wm::AdMediationSdk::settings().displayFailureRate = displayFails ? 1 : 0;
        wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
        StoreManager* manager = StartGameManager(kStarting);
        manager->traitsPanel = wm::GameObject::Create("TraitsPanel");
        manager->quizPanel = wm::GameObject::Create("QuizPanel");
        auto* quiz = manager->quizPanel->AddComponent<TraitsQuizManager>();
        quiz->quizes = {QuizScriptable{{QuizData{0, "One?"}, QuizData{1, "Two?"}}, 4, 1, 10}};
        manager->quizPanel->SetActive(false);
        Frames(12 * 60);  // the SDK started and the rewarded ad loaded

        manager->OnPlayQuiz(1);
        Frames(8 * 60);
        EXPECT_EQ(manager->quizPanel->activeSelf(), !displayFails);
        EXPECT_EQ(manager->traitsPanel->activeSelf(), displayFails);
    }
}

}  // namespace
