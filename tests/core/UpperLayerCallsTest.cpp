// Core reaches the layers above it only through calls they set at start-up: each one must
// be set in the game, or core's call would quietly do nothing.

#include <gtest/gtest.h>

#include "core/AdService.h"
#include "core/FrontendCalls.h"
#include "core/PlayerCalls.h"
#include "core/Plug.h"
#include "core/ServiceCalls.h"
#include "core/StepMessages.h"
#include "engine/core/GameObject.h"
#include "frontend/LevelCompleteManager.h"
#include "support/EngineFixture.h"

namespace {

// Adds no members of its own; it only gives the tests below a shared name and the plain engine
// fixture.
class UpperLayerCalls : public wm::test::EngineFixture {};

// The body sets no call itself, so each one has to be filled before it runs. Being set is all that
// is checked here; what the calls answer is the next test's matter.
TEST_F(UpperLayerCalls, EveryCallCoreMakesUpwardIsAnswered) {
    using F = FrontendCalls;
    using S = ServiceCalls;
    using P = PlayerCalls;
    // Each row reads IsSet() once, while the table is built. Nothing lists the calls
    // automatically, so a new upward call is covered only after a row is added here by hand.
    const struct {
        const char* name;
        bool set;
    } calls[] = {
        {"InHomeMenu", F::InHomeMenu.IsSet()},
        {"ShowPlayGameTutorial", F::ShowPlayGameTutorial.IsSet()},
        {"ChapterUnlocked", F::ChapterUnlocked.IsSet()},
        {"PressMiniGame", F::PressMiniGame.IsSet()},
        {"CalculateStoreItems", F::CalculateStoreItems.IsSet()},
        {"SaveStore", F::SaveStore.IsSet()},
        {"ShowCompleteDialog", F::ShowCompleteDialog.IsSet()},
        {"OffersNextButtons", F::OffersNextButtons.IsSet()},
        {"HideThumbHands", F::HideThumbHands.IsSet()},
        {"NextBadgeLock", F::NextBadgeLock.IsSet()},
        {"NextBadgeUnlocked", F::NextBadgeUnlocked.IsSet()},
        {"RefreshBadgeDetails", F::RefreshBadgeDetails.IsSet()},
        {"StartQuiz", F::StartQuiz.IsSet()},
        {"SetTaskCompletedIncrementedly", F::SetTaskCompletedIncrementedly.IsSet()},
        {"SetLasTaskCompleted", F::SetLasTaskCompleted.IsSet()},
        {"RateUs", F::RateUs.IsSet()},
        {"MoreGames", F::MoreGames.IsSet()},
        {"PickedYear", F::PickedYear.IsSet()},
        {"SafeAreaMarked", F::SafeAreaMarked.IsSet()},
        {"DesignEvents", S::DesignEvents.IsSet()},
        {"InitFB", S::InitFB.IsSet()},
        {"SetupRemoteConfig", S::SetupRemoteConfig.IsSet()},
        {"SetNotifications", S::SetNotifications.IsSet()},
        {"StopImageDownload", S::StopImageDownload.IsSet()},
        {"HoldsChat", P::HoldsChat.IsSet()},
        {"Show3dChatingDialog", P::Show3dChatingDialog.IsSet()},
        {"the ad layer", Plug<AdService>::IsSet()},
        {"the step texts", Plug<StepMessages>::IsSet()},
    };
    // EXPECT rather than ASSERT lets the loop go on, so one run names every call that is not set.
    for (const auto& call : calls) EXPECT_TRUE(call.set) << call.name;
}

// No screen, store or ad object is created here, so each call has to cope with finding nobody
// above it and with null arguments.
TEST_F(UpperLayerCalls, WithNothingLoadedTheAnswersAreEmpty) {
    // The test above wants both plugs set, yet Get() gives null here: having a way to find the
    // layer and having a live layer are separate things, so callers still need a null check.
    EXPECT_EQ(Plug<AdService>::Get(), nullptr);
    EXPECT_EQ(Plug<StepMessages>::Get(), nullptr);
    EXPECT_FALSE(FrontendCalls::InHomeMenu());
    EXPECT_FALSE(FrontendCalls::OffersNextButtons());
    EXPECT_FALSE(FrontendCalls::PickedYear());
    EXPECT_EQ(FrontendCalls::NextBadgeLock(), nullptr);
    EXPECT_FALSE(PlayerCalls::HoldsChat(nullptr));
    // These four return nothing to compare. They pass by coming back from null objects without a
    // crash.
    FrontendCalls::PressMiniGame(nullptr, 2);
    FrontendCalls::StartQuiz(nullptr, 1);
    FrontendCalls::RefreshBadgeDetails(nullptr);
    PlayerCalls::Show3dChatingDialog(nullptr, 1, nullptr, nullptr, nullptr, -1);
}

// The coins' payout puts the next buttons back only on a screen that keeps them.
TEST_F(UpperLayerCalls, TheNextButtonsAreOfferedOnlyByAScreenThatKeepsThem) {
    // The flag lives on the screen, so skipsNext means nothing in the row without one; that is why
    // there are three rows and not four.
    const struct {
        bool screen, skipsNext, offered;
    } cases[] = {{false, false, false}, {true, false, true}, {true, true, false}};
    for (const auto& c : cases) {
        wm::GameObject* holder = wm::GameObject::Create("LevelComplete");
        if (c.screen) holder->AddComponent<LevelCompleteManager>()->isSkipNextButton = c.skipsNext;
        EXPECT_EQ(FrontendCalls::OffersNextButtons(), c.offered) << c.screen << c.skipsNext;
        // No frame runs in this loop, so the screen must go at once. Left alive, the screen of the
        // second row would still be there to answer in the third.
        wm::DestroyImmediate(holder);
    }
}

}  // namespace
