/*
 * Checks the small interface components one by one: the outline pulse, the ad button's polling,
 * button tints, stored screen positions, leaderboard rows, dialogs, fades, pops and the refresh
 * done when a panel opens. Most tests build an object inactive, fill in its component's fields and
 * only then activate it, because the components act on those fields as they are enabled. Some
 * results are compared straight after activation and must be there without a frame. Others need
 * frames, since the effect runs over time. Loops over several cases rebuild the fixture where
 * stored prefs or the game manager must start afresh.
 */
#include <gtest/gtest.h>

#include "core/AdChecker.h"
#include "core/AnimateOutline.h"
#include "core/BoxAlertPanel.h"
#include "core/ChaptersList.h"
#include "core/CoinsManagerCV.h"
#include "core/CoustomScaleEffect2.h"
#include "core/CustomButton.h"
#include "core/MiniGameLeaderBoardHandler.h"
#include "core/NetworkDialog.h"
#include "core/SafeAreaDelegate.h"
#include "core/ScreenFader.h"
#include "core/StoreButtonSettings.h"
#include "core/StoreManager.h"
#include "core/ThumbHandEvent.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "frontend/LevelCompleteManager.h"
#include "frontend/SafeArea.h"
#include "frontend/StorePanel.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

using Widgets = wm::test::PrefsFixture;

// Makes a new object on each call, so two materials of the same name can still be told apart by
// pointer.
std::shared_ptr<wm::Material> Named(const std::string& name) { return std::make_shared<wm::Material>(name); }

// A renderer with the given materials and an outline pulse on it, not yet enabled.
AnimateOutline* Outlined(std::vector<std::shared_ptr<wm::Material>> materials) {
    auto* object = wm::GameObject::Create("box");
    // Kept inactive so that the pulse does not start before its three source materials are set.
    // The caller activates the object.
    object->SetActive(false);
    object->AddComponent<wm::MeshRenderer>()->SetSharedMaterials(std::move(materials));
    auto* outline = object->AddComponent<AnimateOutline>();
    outline->glowMaterial = Named("glow");
    outline->outlineMaskMaterial = Named("mask");
    outline->outlineFillMaterial = Named("fill");
    return outline;
}

// Keeps slot order, so comparing the lists also checks where a material sits and not just that it
// is there.
std::vector<std::string> NamesOf(const wm::Renderer* r) {
    std::vector<std::string> names;
    for (const auto& m : r->sharedMaterials()) names.push_back(m->name);
    return names;
}

// One pulse is twenty steps: ten up and ten down.
TEST_F(Widgets, TheOutlinePulseRisesToItsWidthAndFallsBackEverySecond) {
    AnimateOutline* outline = Outlined({Named("body")});
    outline->gameObject()->SetActive(true);
    auto* r = outline->GetComponent<wm::Renderer>();
    // The pulse appends instances of its three materials after the renderer's own, so its changes
    // do not reach the shared sources.
    EXPECT_EQ(NamesOf(r), (std::vector<std::string>{"body", "glow (Instance)", "mask (Instance)", "fill (Instance)"}));
    std::vector<float> widths;
    float peakGlow = 0, peakEmission = 0;
    // At most 200 frames of 0.01 s, two seconds in all, so a pulse that stalls ends the loop
    // instead of hanging the test.
    for (int i = 0; i < 200 && widths.size() < 21; ++i) {
        const int before = outline->num;
        Frames(1, 0.01f);
        // A step can last several frames. Sampling only when num changes records one width per
        // step.
        if (outline->num != before) {
            widths.push_back(outline->OutLine->GetFloat("_OutlineWidth"));
            peakGlow = std::max(peakGlow, outline->glow->GetColor("_Color").a);
            peakEmission = std::max(peakEmission, outline->glow->GetColor("_EmissionColor").a);
        }
    }
    // ASSERT, because the loops below index widths up to 19 and would read past the end of a
    // shorter list.
    ASSERT_GE(widths.size(), 21u);
    // Step 0 gives 0.8 and step 9 the full 8.0.
    for (int k = 0; k < 10; ++k) EXPECT_NEAR(widths[k], 0.8f * (k + 1), 1e-4f) << k;
    // Step 10 is already down to 7.2 and step 19 reaches 0, so the peak is held for one step only.
    for (int k = 10; k < 20; ++k) EXPECT_NEAR(widths[k], 0.8f * (19 - k), 1e-4f) << k;
    EXPECT_NEAR(peakGlow, 0.5f, 1e-5f);
    EXPECT_NEAR(peakEmission, 1, 1e-5f);
}

// Runs the pulse on renderers with one, two and four materials of their own and wants the list
// restored each time.
TEST_F(Widgets, DisablingTheOutlineTakesAwayOnlyWhatItAdded) {
    struct Case {
        std::vector<std::string> own, whilePulsing;
    };
    // Only the single-material renderer gains the three instances. With two or four materials the
    // list stays as it was, even while the pulse runs.
    const Case cases[] = {
        {{"body"}, {"body", "glow (Instance)", "mask (Instance)", "fill (Instance)"}},
        {{"body", "trim"}, {"body", "trim"}},
        {{"body", "g2", "m2", "f2"}, {"body", "g2", "m2", "f2"}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<wm::Material>> own;
        for (const auto& name : c.own) own.push_back(Named(name));
        AnimateOutline* outline = Outlined(own);
        auto* r = outline->GetComponent<wm::Renderer>();
        // The second round shows that nothing is left over from the first: a material not removed
        // would make the list longer the next time.
        for (int round = 0; round < 2; ++round) {
            outline->gameObject()->SetActive(true);
            Frames(3);
            EXPECT_EQ(NamesOf(r), c.whilePulsing) << c.own.size();
            outline->gameObject()->SetActive(false);
            EXPECT_EQ(NamesOf(r), c.own) << c.own.size();
            // Compares pointers, since a copy of the first material with the same name would pass
            // the check on names.
            EXPECT_EQ(r->sharedMaterials()[0], own[0]);
        }
    }
}

// The checker polls at a fixed interval, so the button may lag behind the ad by up to one interval
// but must not wake before it.
TEST_F(Widgets, AnAdButtonWakesAtTheFirstCheckAfterTheAdLoads) {
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
    auto* panel = wm::GameObject::Create("RewardButton");
    // Both components are added while the panel is hidden, so the checks are timed from the moment
    // it is shown, which shownAt records.
    panel->SetActive(false);
    auto* button = panel->AddComponent<CustomButton>();
    auto* checker = panel->AddComponent<AdChecker>();
    panel->SetActive(true);
    EXPECT_FALSE(button->interactable());
    const double shownAt = wm::Time::time();
    // -1 means not yet. The loop runs for at most 2400 frames, or 40 seconds.
    double readyAt = -1, wokeAt = -1;
    for (int i = 0; i < 60 * 40 && wokeAt < 0; ++i) {
        Frames(1);
        // Noted before the button is looked at, so an ad that loads and wakes the button in the
        // same frame gives equal times and not a wake that seems too early.
        if (readyAt < 0 && AdManager_Intersititial::Instance()->IsRewardedAdLoadedSimple()) readyAt = wm::Time::time();
        if (button->interactable()) wokeAt = wm::Time::time();
    }
    ASSERT_GE(readyAt, 0);
    ASSERT_GE(wokeAt, readyAt);
    // The extra 0.02 s is a little more than one frame of 1/60 s.
    EXPECT_LE(wokeAt - readyAt, AdChecker::kInterval + 0.02);
    const double sinceShown = wokeAt - shownAt;
    // The wake must fall on a whole number of intervals after showing: a ratio of 3.00 passes,
    // while 3.40 would mean that something other than the regular check woke the button.
    EXPECT_NEAR(sinceShown / AdChecker::kInterval, std::round(sinceShown / AdChecker::kInterval), 0.01);
    panel->SetActive(false);
    // Hiding the panel must also end the repeating check, or it would go on polling for a button
    // nobody sees.
    EXPECT_FALSE(checker->IsInvoking("CheckAd"));
}

// One child has an image and a text, the other only a text. The first gets its image tinted and
// the second its text.
TEST_F(Widgets, ACustomButtonTintsTheFirstGraphicOfEachChild) {
    auto* object = wm::GameObject::Create("Button");
    auto* button = object->AddComponent<CustomButton>();
    button->colors.normalColor = {1, 1, 1, 1};
    button->colors.disabledColor = {0.5f, 0.5f, 0.5f, 1};
    auto* both = wm::GameObject::Create("icon", object->transform());
    auto* icon = both->AddComponent<wm::Image>();
    auto* iconText = both->AddComponent<wm::Text>();
    auto* label = wm::GameObject::Create("label", object->transform())->AddComponent<wm::Text>();
    // Blue is neither of the button's two tints, so any tint put on this text would show.
    iconText->color = {0, 0, 1, 1};
    button->SetInteractable(false);
    Frames(1);
    EXPECT_EQ(icon->color, wm::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(label->color, wm::Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(iconText->color, wm::Color(0, 0, 1, 1));  // only the image of a child with both
    button->SetInteractable(true);
    Frames(1);
    EXPECT_EQ(icon->color, wm::Color(1, 1, 1, 1));
    EXPECT_EQ(label->color, wm::Color(1, 1, 1, 1));
}

TEST_F(Widgets, AStoreButtonMovesToThePlaceOfTheStoredScreenClass) {
    struct Case {
        int deviceId;  // -2: none stored
        glm::vec2 at;
    };
    // Ids 0 and 2 pick the first and third places. With no id stored, or with 3 or -1, which lie
    // outside the list of three, the button stays at its own {1, 1}.
    const Case cases[] = {{0, {10, 20}}, {2, {50, 60}}, {-2, {1, 1}}, {3, {1, 1}}, {-1, {1, 1}}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        if (c.deviceId != -2) wm::PlayerPrefs::SetInt(VariableConstants::DEVICE_ID_KEY, c.deviceId);
        auto* canvas = wm::GameObject::Create("Canvas");
        canvas->AddComponent<wm::Canvas>();
        auto* object = wm::GameObject::Create("StoreButton", canvas->transform());
        // Hidden until its position and the list of places are set, so the move cannot run on an
        // empty list.
        object->SetActive(false);
        auto* rect = object->AddComponent<wm::RectTransform>();
        rect->SetAnchoredPosition({1, 1});
        object->AddComponent<StoreButtonSettings>()->posionSettings = {{10, 20, 0}, {30, 40, 0}, {50, 60, 0}};
        object->SetActive(true);
        Frames(3);
        EXPECT_EQ(rect->anchoredPosition(), c.at) << c.deviceId;
    }
}

TEST_F(Widgets, TheLeaderboardShowsTheGameManagersRows) {
    // Two rows of data meet three slots on the board. Game 3 hides the slot left over, while game
    // 2 leaves it showing.
    for (int game : {2, 3}) {
        TearDown();
        SetUp();
        auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        manager->diaperCollectGameKeyValues = {{"Ann", "40"}, {"Bo", "35"}};
        // Must be set before the board is activated: the rows are filled in on activation, and the
        // checks follow without a frame.
        VariableConstants::CURRENT_MINI_GAME = game;
        auto* board = wm::GameObject::Create("Board");
        board->SetActive(false);
        auto* handler = board->AddComponent<MiniGameLeaderBoardHandler>();
        for (int j = 0; j < 3; ++j) {
            handler->txtKeys.emplace_back(wm::GameObject::Create("k")->AddComponent<wm::Text>());
            handler->txtValues.emplace_back(wm::GameObject::Create("v")->AddComponent<wm::Text>());
            handler->itemsList.emplace_back(wm::GameObject::Create("row"));
        }
        handler->txtKeys[2]->text = "-";
        board->SetActive(true);
        EXPECT_EQ(handler->txtKeys[0]->text, "Ann");
        EXPECT_EQ(handler->txtValues[1]->text, "35");
        EXPECT_EQ(handler->txtKeys[2]->text, "-");  // no third row: left alone
        EXPECT_EQ(handler->itemsList[2]->activeSelf(), game != 3);
    }
}

TEST_F(Widgets, SmallPanelsCloseFollowAndFadeAsAsked) {
    auto* canvas = wm::GameObject::Create("Canvas");
    auto* dialog = wm::GameObject::Create("Dialog", canvas->transform());
    auto* close = dialog->AddComponent<NetworkDialog>();
    // False closes only the dialog; true, further down, closes the canvas that holds it. The
    // dialog is shown again in between so that the second call starts from an open one.
    close->OnDialogClose(false);
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_TRUE(canvas->activeSelf());
    dialog->SetActive(true);
    close->OnDialogClose(true);
    EXPECT_FALSE(canvas->activeSelf());

    auto* follower = wm::GameObject::Create("Follower");
    auto* rect = follower->AddComponent<wm::RectTransform>();
    follower->AddComponent<SafeAreaDelegate>();
    // The event carries the lower and upper anchors, and the follower copies them at once, with no
    // frame between.
    SafeArea::onSafeAreaMarked.Raise({0, 0.05f}, {1, 0.95f});
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0.05f));
    EXPECT_EQ(rect->anchorMax(), glm::vec2(1, 0.95f));
    // A hidden follower must stop listening: the second event would set its lower anchor to 0, yet
    // 0.05 has to stay.
    follower->SetActive(false);
    SafeArea::onSafeAreaMarked.Raise({0, 0}, {1, 1});
    EXPECT_EQ(rect->anchorMin(), glm::vec2(0, 0.05f));

    auto* fade = wm::GameObject::Create("Fade");
    fade->SetActive(false);
    auto* image = fade->AddComponent<wm::Image>();
    // Starts fully transparent. Activation must bring alpha to 1 and leave red, green and blue as
    // they are.
    image->color = {0.2f, 0.3f, 0.4f, 0};
    fade->AddComponent<ScreenFader>()->image = image;
    fade->SetActive(true);
    EXPECT_EQ(image->color, wm::Color(0.2f, 0.3f, 0.4f, 1));
}

TEST_F(Widgets, APanelPopsFromNothingWhenShownAndShrinksWhenHidden) {
    auto* panel = wm::GameObject::Create("Panel");
    panel->SetActive(false);
    auto* effect = panel->AddComponent<CoustomScaleEffect2>();
    effect->isScaleUpAndDownOnToggle = true;
    effect->maxScaleUp = glm::vec3(1);
    effect->minScaleDown = glm::vec3(0.2f);
    panel->SetActive(true);
    // The scale drops to 0 in the activation itself, so the panel is not seen at full size for a
    // frame before it grows.
    EXPECT_EQ(panel->transform()->localScale(), glm::vec3(0));
    Frames(45);  // half of the 1.5 s, linear
    EXPECT_NEAR(panel->transform()->localScale().x, 0.5f, 0.02f);
    // 95 frames in all, about 1.58 s, which is past the end of the 1.5 s growth, so the scale can
    // be compared exactly.
    Frames(50);
    EXPECT_EQ(panel->transform()->localScale(), glm::vec3(1));
    panel->SetActive(false);
    // The shrink goes on after SetActive(false) and is done within 31 frames, just over half a
    // second. It ends at minScaleDown and not at 0.
    Frames(31);
    EXPECT_NEAR(panel->transform()->localScale().x, 0.2f, 1e-4f);
}

TEST_F(Widgets, MenuPanelsRefreshWhatTheyShowWhenOpened) {
    // Stored before anything is created. Opening the chapter list must bring the total and the
    // wallet's display to 640 with no frame run.
    wm::PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, 640);
    auto* manager = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
    manager->store_canvas = wm::GameObject::Create("StoreCanvas");
    manager->store_coins_bar = wm::GameObject::Create("CoinsBar");
    manager->store_canvas->SetActive(false);
    manager->store_coins_bar->SetActive(false);
    auto* wallet = wm::GameObject::Create("CoinWallet")->AddComponent<CoinsManagerCV>();
    auto* chapters = wm::GameObject::Create("Chapters");
    chapters->SetActive(false);
    chapters->AddComponent<ChaptersList>();
    chapters->SetActive(true);
    EXPECT_EQ(VariableConstants::total_user_coins, 640);
    EXPECT_EQ(wallet->Coins(), 640);
    EXPECT_TRUE(manager->store_canvas->activeSelf());
    EXPECT_TRUE(manager->store_coins_bar->activeSelf());

    // Without an ad layer the box alert's ad button stays dead; the store prepares the preview.
    auto* store = wm::GameObject::Create("Store")->AddComponent<StorePanel>();
    // -1 marks a reward not yet drawn, so a change in the first slot shows that opening the alert
    // made the store prepare its preview.
    store->dummyRewardItemsForBonusLevel = {-1, -1, -1};
    auto* alert = wm::GameObject::Create("BoxAlert");
    alert->SetActive(false);
    auto* panel = alert->AddComponent<BoxAlertPanel>();
    panel->btnGetKeys = wm::GameObject::Create("GetKeys")->AddComponent<wm::Button>();
    alert->SetActive(true);
    EXPECT_FALSE(panel->btnGetKeys->interactable());
    EXPECT_NE(store->dummyRewardItemsForBonusLevel[0], -1) << "the preview was not drawn";

    auto* screen = wm::GameObject::Create("LevelComplete")->AddComponent<LevelCompleteManager>();
    screen->lc_hands = wm::GameObject::Create("Hands");
    // The message finds its method by name, so renaming the method means changing this string too.
    // The thumb object holds no link to the screen that it makes hide its hands.
    wm::GameObject::Create("Thumb")->AddComponent<ThumbHandEvent>()->gameObject()->SendMessage("HideThumbHands");
    EXPECT_FALSE(screen->lc_hands->activeSelf());
}

}  // namespace
