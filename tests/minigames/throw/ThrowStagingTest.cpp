// The throw game's staging in the shipped levels: the path's exit jumps the rig onto the next
// group, a stop marker takes its barrier down, the levels past the last bring newer opponent
// models that count and end the level as the old ones did, and the small scene scripts.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/WaypointFollower.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "frontend/LevelCompleteManager.h"
#include "minigames/throw/CheckOpponentStatus.h"
#include "minigames/throw/MoveObject.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentsGroupsReferences.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/PlaySound.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/RotateCutterWheel.h"
#include "minigames/throw/SoundManager.h"
#include "minigames/throw/TestWaituntil.h"
#include "minigames/throw/UiManager.h"
#include "ThrowLevelFixture.h"

namespace {

using namespace ThrowGame;
using wm::PlayerPrefs;

class ThrowStaging : public wm::test::ThrowLevelScene {
protected:
    float RigY() const { return weapon->pathFollower->transform()->position().y; }
};

// The third level's path ends short of its second group: the rig jumps onto the group's start
// and walks on to its stand, where the group's marker stops it and throwing is open again.
TEST_F(ThrowStaging, ThePathsExitJumpsTheRigOntoTheNextGroupAndItWalksToItsStand) {
    LoadLevel(2, "Level3(Clone)");
    EXPECT_EQ(weapon->pathFollower->path.get(), Part("Path")->transform()) << "the level's own path";
    KillGroup(0);
    float highest = 0;
    bool locked = false;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames(1);
        highest = std::max(highest, RigY());
        locked = locked || weapon->movementLocked;
    }
    EXPECT_GT(highest, 1.5f) << "it jumped";
    EXPECT_TRUE(locked);
    EXPECT_NEAR(RigZ(), 12, 0.3f);
    EXPECT_NEAR(RigY(), 0, 0.05f) << "landed";
    EXPECT_FALSE(MoveThePlayer::OfRig()->move) << "the group's marker stopped it";
    EXPECT_FALSE(weapon->movementLocked);
    for (int i = 0; i < 2; ++i) {
        OpponentController* opponent = Opponent(i, 1);
        for (int hits = 0; hits < 4 && opponent->alive; ++hits) ThrowAt(opponent);
    }
    EXPECT_TRUE(manager->levelCompleted) << "the group reached by the jump is fought as any other";
}

TEST_F(ThrowStaging, TheRigTurnsLevelInTheAirToFaceTheGroupItJumpsTo) {
    LoadLevel(2, "Level3(Clone)");
    auto* rig = weapon->pathFollower->transform();
    auto* facing = rig->gameObject()->GetComponent<CheckOpponentStatus>();
    ASSERT_NE(facing, nullptr);
    KillGroup(0);
    for (int frame = 0; frame < 8 * 60 && !facing->rotateTowardsTarget; ++frame) Frames(1);
    ASSERT_TRUE(facing->rotateTowardsTarget) << "the exit sets it turning";
    rig->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // looking aside
    Wait(1);
    EXPECT_GT(RigY(), 0.5f) << "still in the air";
    EXPECT_NEAR(rig->forward().y, 0, 1e-4f) << "about the upright axis only";
    EXPECT_GT(rig->forward().z, 0.99f) << "facing the group ahead";
}

// The walk sound runs while the rig walks on to the next group and stops where it stops.
TEST_F(ThrowStaging, TheWalkSoundPlaysOnTheWayAndStopsAtTheNextMarker) {
    struct Case {
        int stored;
        const char* level;
        const char* stop;  // what stops it
    };
    const Case cases[] = {{4, "Level1(Clone)", "the next group's marker"}, {2, "Level3(Clone)", "the path's exit"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stop);
        LoadLevel(c.stored, c.level);
        auto* walk = SoundManager::Instance()->walkSound.get();
        ASSERT_NE(walk, nullptr);
        EXPECT_FALSE(walk->isPlaying()) << "the rig starts on its first stand";
        KillGroup(0);
        Wait(1.5f);
        ASSERT_TRUE(weapon->pathFollower->Walking());
        EXPECT_TRUE(walk->isPlaying());
        for (int frame = 0; frame < 8 * 60 && weapon->pathFollower->Walking(); ++frame) Frames(1);
        EXPECT_FALSE(weapon->pathFollower->Walking());
        EXPECT_FALSE(walk->isPlaying());
    }
}

TEST_F(ThrowStaging, AnExitWithNoGroupLeftStopsTheRigWithoutAJump) {
    LoadLevel(2, "Level3(Clone)");
    OpponentsGroupsReferences::Instance()->OpponentGroups.clear();
    auto* exit = Part("Exit");
    weapon->pathFollower->transform()->SetPosition(exit->transform()->position() - glm::vec3(0, 1, 1));
    weapon->pathFollower->Resume();
    Wait(3);
    EXPECT_LT(RigZ(), 6) << "it stopped at the exit";
    EXPECT_NEAR(RigY(), 0, 0.05f) << "and did not jump";
}

TEST_F(ThrowStaging, TheStopMarkerTagsBlockTakesTheBarrierDownAsTheRigArrives) {
    LoadLevel(4, "Level1(Clone)");
    EXPECT_TRUE(Part("Barrier0")->activeSelf());
    KillGroup(0);
    Wait(6);
    EXPECT_NEAR(RigZ(), 14, 0.3f);
    EXPECT_FALSE(Part("Barrier0") && Part("Barrier0")->activeSelf());
    EXPECT_FALSE(weapon->movementLocked);
}

// Up to the last level the opponents are the level's own; past it the first two categories
// give way to their newer models, which are counted once and end the level when they fall.
TEST_F(ThrowStaging, PastTheLastLevelNewerModelsStandInAndTheLevelStillEnds) {
    struct Case {
        int stored;
        const char* level;
        bool newer;
    };
    for (const Case& c : {Case{0, "Level1(Clone)", false}, Case{4, "Level1(Clone)", true}}) {
        SCOPED_TRACE(c.stored);
        LoadLevel(c.stored, c.level);
        Frames(2);  // the groups list their opponents again
        EXPECT_EQ(manager->aliveOpponents, 3);
        EXPECT_EQ(manager->totalOpponents, 3);
        for (int group = 0; group < 2; ++group) {
            auto* enemies = Part("Groups/Group" + std::to_string(group) + "/Enemies");
            auto* list = Part("Groups/Group" + std::to_string(group))->GetComponent<OpponentsgroupManager>();
            EXPECT_EQ(static_cast<int>(list->aliveEnemies.size()), enemies->transform()->childCount());
            for (auto& listed : list->aliveEnemies) EXPECT_TRUE(listed) << "no replaced opponent stays listed";
        }
        const wm::Color colour = Opponent(0)->GetComponent<wm::MeshRenderer>()->material()->GetColor("_Color");
        EXPECT_EQ(colour.r == 0.95f, c.newer);
        if (c.stored == 0) continue;  // the tutorial level plays on
        KillGroup(0);
        Wait(6);
        KillGroup(1);
        EXPECT_TRUE(manager->levelCompleted);
    }
}

// The boss seated on the first level's slide: the diaper sends it through the five panes, a
// score mark for each of the first four, and the fifth throws the boss off and wins.
TEST_F(ThrowStaging, TheStruckSlideBreaksFivePanesAndTheFifthWinsTheLevel) {
    LoadLevel(4, "Level1(Clone)");
    KillGroup(0);
    Wait(6);
    ASSERT_NEAR(RigZ(), 14, 0.3f);
    auto* slide = Part("Slide0")->GetComponent<MoveObject>();
    wm::GameObject* marks = Part("Slide0/Marks");
    ThrowAt(Part("Slide0/Boss/Body")->transform()->position());
    EXPECT_TRUE(manager->levelCompleted) << "the strike settles the level";
    Wait(1.5f);  // the seat reaches the fifth pane a second after it starts
    EXPECT_EQ(slide->score, MoveObject::kPanesToWin);
    EXPECT_FALSE(slide->enabled());
    EXPECT_FALSE(slide->move);
    int shown = 0;
    for (int i = 0; i < marks->transform()->childCount(); ++i)
        shown += marks->transform()->GetChild(i)->gameObject()->activeSelf();
    EXPECT_EQ(shown, 4) << "one mark for each pane but the fifth, which wins";
    EXPECT_FALSE(Part("Slide0/Boss/Body")->GetComponent<wm::Rigidbody>()->isKinematic) << "thrown off its seat";
    EXPECT_TRUE(Opponent(0, 1)->alive) << "won without the last opponent";
    Wait(2.2f + 2.1f);
    EXPECT_NE(LevelCompleteManager::Instance(), nullptr) << "the shell opened the level-complete screen";
}

// The fourth level has no opponents to count: the rig walks the path to the helicopter, is
// lifted aboard, and the helicopter's climb wins the level.
TEST_F(ThrowStaging, TheHelicopterAtThePathsEndFliesThePlayerAwayAndWinsTheLevel) {
    LoadLevel(3, "Level4(Clone)");
    EXPECT_EQ(manager->totalOpponents, 0);
    EXPECT_EQ(UiManager::Instance()->opponentsCountText->text, "0/0");
    auto* fan = Part("Helicopter/Rotor")->GetComponent<RotateCutterWheel>();
    const float spin = fan->rotationOffset;
    wm::Transform* holder = ThrowGame::ReferenceManager::Instance()->fps_Holder.get();
    const float eyes = holder->position().y;
    int frame = 0, liftedAt = -1, wonAt = -1;
    for (; frame < 12 * 60 && wonAt < 0; ++frame) {
        Frames(1);
        if (liftedAt < 0 && holder->position().y > eyes + 0.01f) liftedAt = frame;
        if (manager->levelCompleted) wonAt = frame;
    }
    ASSERT_GE(liftedAt, 0) << "the rig never reached the helicopter";
    ASSERT_GE(wonAt, 0);
    EXPECT_GT(RigZ(), 9) << "it walked the path to the helicopter";
    EXPECT_NEAR((wonAt - liftedAt) / 60.0f, 2.15f, 0.1f) << "two lifts and their waits before the climb";
    EXPECT_FLOAT_EQ(fan->rotationOffset, spin * 2);
    EXPECT_TRUE(Part("Helicopter")->GetComponent<wm::AudioSource>()->enabled());
    EXPECT_FALSE(Part("Helicopter")->GetComponent<wm::BoxCollider>()->enabled());
    EXPECT_TRUE(Part("HeleCam")->activeSelf());
    Wait(1);
    EXPECT_NEAR(holder->position().y, eyes + 3, 0.05f) << "lifted aboard";
    EXPECT_GT(Part("Helicopter")->transform()->position().y, 1) << "climbing away";
    Wait(3 + 2.1f - 1);
    EXPECT_NE(LevelCompleteManager::Instance(), nullptr) << "the shell opened the level-complete screen";
}

class ThrowSmallScripts : public wm::test::ThrowGameScene {};

TEST_F(ThrowSmallScripts, APropTakesItsSoundByIdAndSoundsOnceForTheGamesMovingThings) {
    Load();
    auto* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    auto source = [](const char* name) {
        auto* sound = wm::GameObject::Create(name)->AddComponent<wm::AudioSource>();
        sound->clip = std::make_shared<wm::AudioClip>(name, 8000, std::vector<float>(8000, 0.1f));
        return sound;
    };
    sounds->doorBreak = source("door");
    sounds->objectFall = source("fall");
    sounds->glassBreak = source("glass");
    sounds->wallBreak = source("wall");
    struct Case {
        int id;
        wm::AudioSource* sound;
        float pitch;
    };
    const Case cases[] = {{0, sounds->doorBreak.get(), 1},  {1, sounds->objectFall.get(), 0.75f},
                          {2, sounds->objectFall.get(), 1}, {3, sounds->glassBreak.get(), 1},
                          {4, sounds->wallBreak.get(), 1},  {5, nullptr, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        auto* prop = wm::GameObject::Create("Prop");
        auto* own = prop->AddComponent<wm::BoxCollider>();
        auto* play = prop->AddComponent<PlaySound>();
        play->soundId = c.id;
        Frames(1);
        EXPECT_EQ(play->mySound.get(), c.sound);
        if (c.sound) {
            EXPECT_FLOAT_EQ(c.sound->pitch, c.pitch);
        }
        auto* scenery = wm::GameObject::Create("Scenery")->AddComponent<wm::BoxCollider>();
        play->OnTriggerEnter(scenery);
        EXPECT_TRUE(own->enabled()) << "scenery does not set it off";
        auto* walker = wm::GameObject::Create("Walker")->AddComponent<wm::BoxCollider>();
        walker->gameObject()->SetLayer(ThrowWeaponController::kOpponentLayer);
        play->OnTriggerEnter(walker);
        EXPECT_FALSE(own->enabled()) << "it reacts once";
        if (c.sound) {
            EXPECT_TRUE(c.sound->isPlaying());
            c.sound->Stop();
        }
    }
}

TEST_F(ThrowSmallScripts, TheFanTurnsByItsOffsetEveryPhysicsStep) {
    auto* fan = wm::GameObject::Create("Fan");
    fan->AddComponent<RotateCutterWheel>()->rotationOffset = -5;
    Frames(1);
    const glm::quat before = fan->transform()->localRotation();
    Frames(3, wm::Time::fixedDeltaTime());  // three physics steps
    const glm::vec3 ahead = glm::inverse(before) * fan->transform()->localRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(ahead.x, std::sin(glm::radians(-15.0f)), 1e-3f);
    EXPECT_NEAR(ahead.y, 0, 1e-4f) << "about its up axis only";
}

TEST_F(ThrowSmallScripts, TheWaitingRoutineSpeaksOnlyOnceItsFlagIsUp) {
    auto* waiter = wm::GameObject::Create("Waiter")->AddComponent<TestWaituntil>();
    log.clear();
    Frames(5);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hello"), 0);
    waiter->StartBool = true;
    Frames(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Hello"), 1);
}

}  // namespace
