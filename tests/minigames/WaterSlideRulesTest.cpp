// The water-slide race's rules on small hand-built slides: the live rank and its labels, the
// finish board and the shared rows, the countdown, the pads' recoveries, the bump, the finish
// slots, the water's lift, and the shipped scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/StoreManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Spline.h"
#include "engine/anim/SplineFollower.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "minigames/arcade/waterslide/AIController.h"
#include "minigames/arcade/waterslide/AIManager.h"
#include "minigames/arcade/waterslide/FinishPoint.h"
#include "minigames/arcade/waterslide/GameController.h"
#include "minigames/arcade/waterslide/PlayerController.h"
#include "minigames/arcade/waterslide/Water.h"
#include "support/PrefsFixture.h"

namespace {

using namespace WaterSlide;

// Tests the race rules by building only the racers, boards and colliders a case needs. The helpers
// hang followers on one shared straight slide, and the tests then call trigger and race methods by
// hand or feed input, step frames and read speeds, flags, labels and preferences. The live rank
// passes from SetGame through the saved PlayerRank to the finish board. Most tests run one frame
// after building, so that components have started before they are used; table tests call Fresh
// between cases because game state and preferences are shared.
class WaterSlideRace : public wm::test::PrefsFixture {
protected:
    void Fresh() {
        wm::Runtime::ResetAll();
        Reopen();
        // The cached spline belonged to the runtime just reset; with the pointer cleared, Slide()
        // builds a new one instead of handing out the old.
        slide = nullptr;
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // Made on first use and shared, so the progress of different racers can be compared. The slide
    // runs straight along z from 0 to 100, which puts progress 0.2 near z = 20.
    wm::Spline* Slide() {
        if (!slide) {
            slide = wm::GameObject::Create("Slide")->AddComponent<wm::Spline>();
            slide->points = {{0, 0, 0}, {0, 0, 100}};
        }
        return slide;
    }
    wm::SplineFollower* Follower(const std::string& name, double percent, wm::Transform* parent = nullptr) {
        auto* f = wm::GameObject::Create(name, parent)->AddComponent<wm::SplineFollower>();
        // The spline comes first, since a progress only has a place once there is a path.
        f->spline = Slide();
        f->SetPercent(percent);
        return f;
    }
    // A race controller over followers at these progresses, the player's first, with a
    // board row per racer and the live-rank texts.
    GameController* Race(const std::vector<double>& progress) {
        // followers[0] is the player's by convention, and the order of the rows is the order of
        // the places on the board.
        auto* race = wm::GameObject::Create("Race")->AddComponent<GameController>();
        for (size_t i = 0; i < progress.size(); ++i) race->followers.push_back(Follower("F" + std::to_string(i), progress[i]));
        for (size_t i = 0; i < progress.size(); ++i) {
            auto* row = wm::GameObject::Create("Row" + std::to_string(i))->AddComponent<wm::Text>();
            // Each row has a name of its own, so a test can tell a row marked "You" from one left
            // alone.
            row->text = "Name" + std::to_string(i);
            race->namesList.push_back(row);
        }
        race->liveRankingText = wm::GameObject::Create("Live")->AddComponent<wm::Text>();
        race->yourRankText = wm::GameObject::Create("Yours")->AddComponent<wm::Text>();
        return race;
    }
    // The player's float on a pivot that rides the slide.
    PlayerController* Player() {
        auto* pivot = Follower("PlayerFollower", 0);
        auto* body = wm::GameObject::Create("Float", pivot->transform());
        body->SetTag("Player");
        body->AddComponent<wm::Rigidbody>()->isKinematic = true;
        auto* player = body->AddComponent<PlayerController>();
        // The player finds the follower it drives through this pivot, so the two must be the same
        // object.
        player->rotationCenter = pivot->transform();
        return player;
    }
    // A rival on its own follower, with a held rider and a loose one that physics can push.
    AIController* Rival(const std::string& name = "Rival") {
        auto* follower = Follower(name + "Follower", 0.2);
        auto* object = wm::GameObject::Create(name, follower->transform());
        object->AddComponent<wm::Rigidbody>()->isKinematic = true;
        object->AddComponent<wm::SphereCollider>()->SetIsTrigger(true);
        auto* rival = object->AddComponent<AIController>();
        // The held rider shows at first and the loose one is hidden by its renderer; a bump swaps
        // them.
        rival->dummyObjectHolder = wm::GameObject::Create("Rider", object->transform());
        auto* loose = wm::GameObject::Create("Loose", object->transform());
        loose->AddComponent<wm::MeshRenderer>()->SetEnabled(false);
        loose->AddComponent<wm::Rigidbody>()->isKinematic = true;
        rival->dummyObject = loose;
        return rival;
    }
    // The default place is 50 units to the side of the slide, so the collider touches no racer by
    // itself and the tests decide when it is entered.
    static wm::Collider* Tagged(const std::string& tag, glm::vec3 at = {50, 0, 0}) {
        auto* object = wm::GameObject::Create(tag);
        object->SetTag(tag);
        object->transform()->SetPosition(at);
        auto* box = object->AddComponent<wm::BoxCollider>();
        box->SetIsTrigger(true);
        return box;
    }
    // Joins key and value with a slash, so a whole board compares as a plain list of strings.
    static std::vector<std::string> Rows(const StoreManager& store) {
        std::vector<std::string> out;
        for (const auto& row : store.diaperCollectGameKeyValues) out.push_back(row.pKey + "/" + row.pValue);
        return out;
    }

    wm::Spline* slide = nullptr;
};

TEST_F(WaterSlideRace, RankLabelsReadAsNumbersWithTheirEndings) {
    // 11, 12 and 13 take th although they end in 1, 2 and 3.
    const std::pair<int, const char*> cases[] = {{1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"},
                                                 {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21th"}};
    for (const auto& [rank, label] : cases) EXPECT_EQ(GameController::RankLabel(rank), label) << rank;
}

TEST_F(WaterSlideRace, TheLiveRankCountsOnlyRivalsStrictlyBehindAndIsKeptEveryFrame) {
    struct Case {
        std::vector<double> progress;  // the player's first
        int rank;
        const char* shown;
    };
    // The rank is the number of racers minus the rivals strictly behind. For {0.6, 0.5, 0.7} that
    // is 3 - 1 = 2; for two level racers 2 - 0 = 2.
    const Case cases[] = {
        {{0.4}, 1, "Your Rank: 1st"},                 // alone
        {{0.5, 0.5}, 2, "Your Rank: 2nd"},            // level with a rival: it counts as ahead
        {{0.6, 0.5, 0.7}, 2, "Your Rank: 2nd"},
        {{0.1, 0.2, 0.3, 0.4}, 4, "Your Rank: 4th"},
        {{0.9, 0.2, 0.3, 0.4}, 1, "Your Rank: 1st"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Fresh();
        auto* race = Race(c.progress);
        Frames(1);
        race->SetGame();
        // Stopped after SetGame, so the progress given in the table still holds in the frame that
        // works out the rank.
        for (auto& f : race->followers) f->followSpeed = 0;
        Frames(1);
        EXPECT_EQ(race->rank, c.rank);
        EXPECT_EQ(race->yourRankText->text, c.shown);
        // The finish board takes the place from this preference, so it has to match the live rank.
        EXPECT_EQ(wm::PlayerPrefs::GetInt("PlayerRank", 0), c.rank);
    }
}

TEST_F(WaterSlideRace, ARacersLabelCountsEveryFollowerBehindIt) {
    auto* race = Race({0.5, 0.3, 0.7, 0.5});
    // No race needs to run for a label. With four racers, 0.7 has three behind it and gets 4 - 3 =
    // 1st; each 0.5 has only 0.3 behind it and gets 4 - 1 = 3rd.
    EXPECT_EQ(race->GetRank(race->followers[2].get()), "1st");
    EXPECT_EQ(race->GetRank(race->followers[0].get()), "3rd");
    EXPECT_EQ(race->GetRank(race->followers[3].get()), "3rd") << "level racers share the lower place";
    EXPECT_EQ(race->GetRank(race->followers[1].get()), "4th");
}

TEST_F(WaterSlideRace, TheBoardMarksThePlayersRowAndTheSharedRowsListThePlaces) {
    struct Case {
        int rank;
        bool won;
        std::vector<std::string> shared;
    };
    // The shared list is a heading and three rows. Places 1 to 3 show the first three with the
    // player among them; a lower place shows the first two and then the player, so rank 5 ends in
    // "You/5TH".
    const Case cases[] = {
        {1, true, {"PLAYER/RANK", "You/1ST", "Name1/2ND", "Name2/3RD"}},
        {2, false, {"PLAYER/RANK", "Name0/1ST", "You/2ND", "Name2/3RD"}},
        {5, false, {"PLAYER/RANK", "Name0/1ST", "Name1/2ND", "You/5TH"}},
        {0, false, {"PLAYER/RANK", "Name0/1ST", "Name1/2ND", "Name2/3RD"}},  // outside the field: no row is marked
        {9, false, {"PLAYER/RANK", "Name0/1ST", "Name1/2ND", "/9TH"}},  // a row the board lacks has no name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        Fresh();
        auto* store = wm::GameObject::Create("GameManager")->AddComponent<StoreManager>();
        auto* race = Race({0.1, 0.2, 0.3, 0.4, 0.5});
        Frames(1);
        // Written after the frame, with no frame following, so the live rank cannot replace it
        // before the board is filled.
        wm::PlayerPrefs::SetInt("PlayerRank", c.rank);
        // Starts as the opposite of the expected value, so the check proves that the board sets
        // it.
        VariableConstants::IS_MOTHER_WIN_IN_MINIGAME = !c.won;
        race->SetRankinUI();
        EXPECT_EQ(VariableConstants::IS_MOTHER_WIN_IN_MINIGAME, c.won);
        int marked = 0;
        for (size_t row = 0; row < race->namesList.size(); ++row) {
            if (race->namesList[row]->text != "You") continue;
            ++marked;
            // Places count from one and rows from zero, so rank 2 marks row 1.
            EXPECT_EQ(static_cast<int>(row), c.rank - 1);
            EXPECT_NEAR(race->namesList[row]->color.g, 0.92156863f, 1e-6);
        }
        // A rank from 1 to 5 marks exactly one row; 0 and 9 fall outside the five rows and mark
        // none.
        EXPECT_EQ(marked, c.rank >= 1 && c.rank <= 5 ? 1 : 0);
        EXPECT_EQ(Rows(*store), c.shared);
    }
}

TEST_F(WaterSlideRace, TheCountdownShowsThreeTwoOneAndHoldsWhilePaused) {
    auto* race = Race({0, 0.1});
    auto* panel = wm::GameObject::Create("Countdown");
    // The text hangs under a panel, and it is the panel that is hidden when the countdown ends.
    race->timerText = wm::GameObject::Create("Timer", panel->transform())->AddComponent<wm::Text>();
    auto* player = Player();
    // The race and the player must share one follower, or the start would set a different follower
    // moving from the one checked below.
    race->followers[0] = player->rotationCenter->GetComponent<wm::SplineFollower>();
    race->playerController = player;
    Frames(1);
    race->SetGame();
    Frames(1);
    EXPECT_EQ(race->timerText->text, "3");
    wm::Time::SetTimeScale(0);
    // Two seconds of frames at time scale 0 would be more than enough to leave the 3 if the
    // countdown ran on real time.
    Wait(2);
    EXPECT_EQ(race->timerText->text, "3") << "a paused game holds the countdown";
    wm::Time::SetTimeScale(1);
    // Each number stands for 0.75 game seconds: 2 from 0.75 s, 1 from 1.5 s, and the start at 2.25
    // s. The last wait reaches about 2.3 s.
    Wait(0.75f);
    EXPECT_EQ(race->timerText->text, "2");
    Wait(0.75f);
    EXPECT_EQ(race->timerText->text, "1");
    EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, 0) << "nothing moves before 2.25 s";
    Wait(0.8f);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, player->roadSpeed);
}

TEST_F(WaterSlideRace, APadSetsItsSpeedAndTheRecoveryBringsTheBaseSpeedBack) {
    struct Case {
        const char* pad;
        float smooth;
        bool endsAFrameAfterReachingBase;  // a full step lands on the base speed exactly
    };
    // A smooth of 1 or more covers the whole gap in one step, and 3 must not shoot past the base
    // speed. At 0.5 the speed closes in over several frames.
    const Case cases[] = {{"booster", 1, true}, {"slower", 1, true}, {"booster", 3, true}, {"slower", 0.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pad) + " " + std::to_string(c.smooth));
        Fresh();
        auto* player = Player();
        player->smooth = c.smooth;
        Frames(1);
        player->Go();
        player->OnTriggerEnter(Tagged(c.pad));
        const bool boost = std::string(c.pad) == "booster";
        const float padSpeed = boost ? player->boostSpeed : player->slowSpeed;
        // The flag is false while a recovery is waiting or running and turns true when it ends.
        auto recovered = [&] { return boost ? player->canBoost : player->canSlow; };
        EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, padSpeed);
        Wait(0.95f);
        EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, padSpeed) << "the recovery waits 1 s";
        int frames = 0;
        while (player->parentFollower->followSpeed != player->initialSpeed && frames < 60) Frames(1), ++frames;
        EXPECT_LE(frames, c.endsAFrameAfterReachingBase ? 4 : 60);
        // After a full step the speed is back one frame before the recovery ends, so the flag is
        // still false here; with smooth 0.5 both happen in the same frame.
        EXPECT_EQ(recovered(), !c.endsAFrameAfterReachingBase);
        Frames(1);
        EXPECT_TRUE(recovered());
        EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, player->initialSpeed);
    }
}

TEST_F(WaterSlideRace, APadTouchedDuringARecoverySetsItsSpeedAgainWithoutASecondRecovery) {
    auto* player = Player();
    // So small a step keeps the recovery going well after its 1 s wait, leaving room to touch the
    // second pad in the middle of it.
    player->smooth = 0.02f;
    Frames(1);
    player->OnTriggerEnter(Tagged("slower"));
    Wait(1.1f);
    ASSERT_FALSE(player->canSlow);
    player->OnTriggerEnter(Tagged("slower"));
    EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, player->slowSpeed);
    // One frame is enough to see the speed rise. A second recovery would have waited its own
    // second at the slow speed first.
    Frames(1);
    EXPECT_GT(player->parentFollower->followSpeed, player->slowSpeed) << "the running recovery carries on";
    Wait(5);
    EXPECT_TRUE(player->canSlow);
    EXPECT_FLOAT_EQ(player->parentFollower->followSpeed, player->initialSpeed);
}

TEST_F(WaterSlideRace, ASidewaysDragRollsTheFloatFromItsRollAtThePressWithinItsLimit) {
    struct Case {
        float startRoll, dragWidths, roll;
    };
    // moveSpeedCoefForRotation 30 degrees a screen width, maxAngle 45.
    const Case cases[] = {{0, 1, 30}, {10, -1, -20}, {20, 1, 45}, {0, -2, -45}, {5, 0.5f, 20}};
    // The roll is the start plus 30 times the drag in screen widths, held within 45 either way: 5
    // + 0.5 * 30 = 20, while 20 + 30 = 50 is cut to 45 and -60 to -45.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startRoll) + " + " + std::to_string(c.dragWidths));
        Fresh();
        // The drag is tried with the shell's input gate open.
        VariableConstants::IS_MINIGAME_POPUP_CLOSE = true;
        auto* player = Player();
        player->moveSpeedCoefForRotation = 30;
        player->maxAngle = 45;
        Frames(1);
        // Set before the press, because the drag counts from the roll at that moment.
        player->parentFollower->rotationOffset.z = c.startRoll;
        // Centres the drag on the screen: a drag of one width starts at the left edge and ends at
        // the right.
        const glm::vec2 press(wm::Screen::width() * 0.5f - c.dragWidths * 0.5f * wm::Screen::width(), 300);
        wm::Input::FeedMousePosition(press);
        wm::Input::FeedMouseButton(0, true);
        // The press gets a frame of its own, so its position and roll are taken before the pointer
        // moves.
        Frames(1);
        // The 40 pixels of upward movement must have no effect; only the sideways part rolls the
        // float.
        wm::Input::FeedMousePosition(press + glm::vec2(c.dragWidths * wm::Screen::width(), 40));
        Frames(1);
        EXPECT_NEAR(player->parentFollower->rotationOffset.z, c.roll, 1e-3);
        wm::Input::FeedMouseButton(0, false);
        Frames(1);
        EXPECT_NEAR(player->parentFollower->rotationOffset.z, c.roll, 1e-3) << "a release keeps the roll";
    }
}

TEST_F(WaterSlideRace, ARivalsSwayTurnsItsRollAtMostItsStepAFrameAndEndsOnTheTarget) {
    auto* rival = Rival();
    rival->angleSmooth = 2;
    rival->maxAngle = 80;
    Frames(1);
    rival->canFollow = true;
    // Makes the sway due at once, so the next frame starts it.
    rival->nextTime = 0;
    // Read before the sway begins, so its first step is measured as well.
    float last = rival->follower->rotationOffset.z;
    Frames(1);
    ASSERT_FALSE(rival->canRotate) << "the sway has begun";
    rival->nextTime = 1e6f;  // no second sway
    // At the full 2 degrees a frame even a turn from -80 to 80 takes 80 frames, so the limit of
    // 200 is reached only by a sway that does not end.
    for (int frame = 0; frame < 200 && !rival->canRotate; ++frame) {
        const float roll = rival->follower->rotationOffset.z;
        EXPECT_LE(std::abs(roll - last), 2 + 1e-4f);
        EXPECT_LE(std::abs(roll), 80 + 1e-4f);
        last = roll;
        Frames(1);
    }
    EXPECT_TRUE(rival->canRotate) << "the sway ends when the roll reaches its target";
}

TEST_F(WaterSlideRace, ABumpedRivalLosesItsRiderOnceAndDrivesAtHalfSpeedUntilItRecovers) {
    auto* rival = Rival();
    rival->smooth = 0.1f;
    Frames(1);
    rival->canFollow = true;
    // Placed just behind the rival, which rides near z = 20.
    wm::Collider* player = Tagged("Player", {0, 0, 19});
    rival->OnTriggerEnter(player);
    EXPECT_FALSE(rival->canHit);
    EXPECT_FLOAT_EQ(rival->speed, rival->initialSpeed * 0.5f);
    EXPECT_FALSE(rival->dummyObjectHolder->activeSelf());
    EXPECT_TRUE(rival->dummyObject->GetComponent<wm::MeshRenderer>()->enabled());
    Wait(0.5f);
    // A marker value: a second bump that counted would set the speed to half the initial speed
    // again. The half speed is put back before the recovery is checked.
    rival->speed = 1;
    rival->OnTriggerEnter(player);
    EXPECT_FLOAT_EQ(rival->speed, 1) << "a second bump within 2 s does nothing";
    rival->speed = rival->initialSpeed * 0.5f;
    // 0.5 + 0.6 = 1.1 s after the bump the speed is rising again; one more second passes the 2 s
    // after which the rival can be hit again and has its rider back.
    Wait(0.6f);
    EXPECT_GT(rival->speed, rival->initialSpeed * 0.5f) << "recovering 1 s after the bump";
    Wait(1);
    EXPECT_TRUE(rival->canHit);
    EXPECT_TRUE(rival->dummyObjectHolder->activeSelf());
    EXPECT_FALSE(rival->dummyObject->GetComponent<wm::MeshRenderer>()->enabled());
}

TEST_F(WaterSlideRace, TheFinishCounterWrapsToOneAfterThePlayerAndToZeroAfterARival) {
    struct Case {
        bool thirdIsPlayer;
        int fourthSlot;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.thirdIsPlayer);
        Fresh();
        wm::Collider* finish = Tagged("Finish");
        auto* point = finish->gameObject()->AddComponent<FinishPoint>();
        // Three slots for four racers: the first two finishers take 0 and 1, the third takes the
        // last, and the counter has to wrap for a fourth.
        for (int s = 0; s < 3; ++s) point->finishPoints.push_back(wm::GameObject::Create("Slot")->transform());
        auto* a = Rival("A");
        auto* b = Rival("B");
        auto* third = Rival("C");
        auto* player = Player();
        Frames(1);
        a->OnTriggerEnter(finish);
        b->OnTriggerEnter(finish);
        if (c.thirdIsPlayer)
            player->OnTriggerEnter(finish);
        else
            third->OnTriggerEnter(finish);
        // The counter holds the slot for the next finisher: 0 when a rival took the last slot, 1
        // when the player did.
        EXPECT_EQ(point->finishPointCounter, c.fourthSlot);
        // Only the player's finish completes the level; three finished rivals leave the state as
        // it was.
        EXPECT_EQ(GameController::gameState == GameState::LEVELCOMPLETE, c.thirdIsPlayer);
    }
}

TEST_F(WaterSlideRace, AFinishedRivalStaysInItsSlotAndFinishesOnce) {
    wm::Collider* finish = Tagged("Finish");
    auto* point = finish->gameObject()->AddComponent<FinishPoint>();
    auto* slot = wm::GameObject::Create("Slot");
    // Away from the slide's line, so a rival that went on following the slide could not end up
    // here by chance.
    slot->transform()->SetPosition({5, 0, 40});
    point->finishPoints = {slot->transform(), wm::GameObject::Create("Other")->transform()};
    auto* rival = Rival();
    Frames(1);
    // The rival is driving when it finishes, so the finish itself has to take it off the slide.
    rival->canFollow = true;
    rival->OnTriggerEnter(finish);
    Wait(2.2f);
    EXPECT_NEAR(glm::distance(rival->transform()->position(), slot->transform()->position()), 0, 1e-3);
    // Still one after 2.2 s, so the rival has taken only one slot while moving into place and
    // resting there.
    EXPECT_EQ(point->finishPointCounter, 1);
    Wait(1);
    EXPECT_FALSE(rival->enabled()) << "its controller stops 3 s after the finish";
}

TEST_F(WaterSlideRace, WaterLiftsBodiesBelowItsSurfaceInProportionToTheirDepth) {
    auto* water = wm::GameObject::Create("Water")->AddComponent<Water>();
    water->floatingForce = 4;
    // The surface is at the water's own height, 0 here. Lift is the force times the depth, 4 * 2 =
    // 8 at a height of -2, and nothing at the surface or above it.
    const std::pair<float, float> cases[] = {{1, 0}, {0, 0}, {-1, 4}, {-2, 8}};
    for (const auto& [height, lift] : cases) EXPECT_FLOAT_EQ(water->Lift(height).y, lift) << height;
}

TEST_F(WaterSlideRace, ARaceWithoutEnoughBoardRowsLogsOneErrorAndStillRuns) {
    auto* race = Race({0.1, 0.2, 0.3});
    // Leaves two rows for three racers.
    race->namesList.pop_back();
    Frames(2);
    // Two frames have run and one message is logged, so the fault is reported once and not every
    // frame.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("fewer rows than racers"), std::string::npos);
    wm::PlayerPrefs::SetInt("PlayerRank", 3);
    // Rank 3 points past the last row. There is no StoreManager in this test either, so filling
    // the board has to cope without both.
    race->SetRankinUI();  // the missing row is not marked
    EXPECT_EQ(race->namesList[0]->text, "Name0");
}

TEST_F(WaterSlideRace, TheShippedSlideHasAFollowerSlotAndBoardRowForEveryRacer) {
    // The build list and scene come from the source tree, while saved data stays in the test's own
    // directory.
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    wm::BuildList::Load(WENDMOOR_SOURCE_DIR);
    const auto entry = wm::BuildList::ByName("WaterPark");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(wm::SceneManager::LoadNow(*entry, wm::LoadSceneMode::Single));
    Frames(2);
    auto* race = wm::World::FindObjectOfType<GameController>();
    ASSERT_NE(race, nullptr);
    EXPECT_EQ(race->SceneFault(), "");
    ASSERT_TRUE(race->playerController);
    // The race treats the first follower as the player's, so a scene with the followers in another
    // order would rank the wrong racer.
    EXPECT_EQ(race->followers[0]->transform(), race->playerController->rotationCenter.get());
    auto* manager = wm::World::FindObjectOfType<AIManager>();
    ASSERT_NE(manager, nullptr);
    // The rivals and the player together must make up the followers, with a finish slot for each,
    // or racers would be left out of the ranking or share a slot.
    EXPECT_EQ(manager->Rivals().size() + 1, race->followers.size());
    auto* point = wm::World::FindObjectOfType<FinishPoint>();
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->finishPoints.size(), race->followers.size());
    EXPECT_EQ(GameController::gameState, GameState::MENU);
    // The message after the check is built only when it fails, so log.front() is not read from an
    // empty log.
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
