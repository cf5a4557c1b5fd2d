// The baby: its crawl cycle on a walkable floor (crawl, sit, crawl on 12 s later, never to the
// target it is at), and its poses with the angle and sound of the chapter it is in.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include <glm/geometric.hpp>

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "player/Baby.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

// Tests the baby in two settings. CrawlingBaby loads a small room from a fixture file and lets the
// baby cross it, following the crawl through the static is_baby_crawling flag and the shared
// CURRENT_DESTINATION. BabyPoses builds a bare baby with the real animator controller and adds the
// managers of one chapter at a time, because the angle and sound of a pose depend on which of them
// is present. Tone makes the clips in memory, so the sound checks need no audio files.
std::shared_ptr<const wm::AudioClip> Tone(const char* name) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(6000, 0.1f));
}

class CrawlingBaby : public wm::test::EngineFixture {
protected:
    // The order matters: the paths are set before the room is loaded, the managers are looked up
    // once the room exists, and the level and crawl sound are in place before the first frame lets
    // the components start.
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/baby_room.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(text.str(), file)["objects"],
                                   nullptr, wm::World::activeScene(), file);
        house = ReferenceManager::Instance();
        // The baby follows its route only in a fitting level, so this has to be set before a test
        // starts a crawl.
        house->currentLevel = VC::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING;
        SoundsManager::Instance()->baby_crawling_sound = Tone("crawl");
        baby = wm::World::FindObjectOfType<Baby>();
        Frames(1);
    }
    bool On(const char* p) const { return baby->babyAnimator->GetBool(p); }
    // Frames until the baby sits at a target; the seconds it took, or -1.
    float CrawlUntilSeated(float limit = 20) {
        // The default limit of 20 s is 1200 frames. A baby seated after the first frame gives
        // 1/60, so a success is always above zero and cannot be taken for the -1 of a timeout.
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            Frames(1);
            if (!ReferenceManager::is_baby_crawling) return (i + 1) / 60.0f;
        }
        return -1;
    }
    float DistanceToTarget() const {
        glm::vec3 d =
            baby->transform()->position() - baby->targets[baby->currentTargetId]->position();
        // Height is left out, so only the distance along the floor counts.
        d.y = 0;
        return glm::length(d);
    }
    ReferenceManager* house = nullptr;
    Baby* baby = nullptr;
};

TEST_F(CrawlingBaby, CrawlsSitsAndCrawlsOnTwelveSecondsLaterToAnotherTarget) {
    ASSERT_NE(baby->agent, nullptr);
    baby->StartCrawling();
    EXPECT_TRUE(ReferenceManager::is_baby_crawling);
    EXPECT_TRUE(On("isCrawling"));
    EXPECT_EQ(VC::CURRENT_DESTINATION.get(), baby->targets[baby->currentTargetId].get());
    EXPECT_NE(baby->currentTargetId, 0);  // it starts at target 0's index and never picks it first
    ASSERT_NE(SoundsManager::Instance()->mAudioSource, nullptr);
    EXPECT_TRUE(SoundsManager::Instance()->mAudioSource->isPlaying());  // its own source, crawling

    std::set<int> visited;
    // Remembers the target of the crawl under way, so that the next choice can be compared with
    // it.
    int previous = baby->currentTargetId;
    for (int crawl = 0; crawl < 4; ++crawl) {
        SCOPED_TRACE(crawl);
        ASSERT_GT(CrawlUntilSeated(), 0);
        EXPECT_LT(DistanceToTarget(), 0.5f);
        EXPECT_FALSE(On("isCrawling"));
        EXPECT_TRUE(On("isSitIdl"));
        EXPECT_FALSE(On("isIdl"));
        // Recorded while seated, so the set holds targets that were reached and not just chosen.
        visited.insert(baby->currentTargetId);

        // The two waits lie on either side of the pause of 12 s: still seated after 11.9 s,
        // crawling again by 12.1 s.
        Frames(static_cast<int>(11.9f * 60));
        EXPECT_FALSE(ReferenceManager::is_baby_crawling);
        EXPECT_TRUE(On("isSitIdl"));
        Frames(12);  // 12.1 s seated
        EXPECT_TRUE(ReferenceManager::is_baby_crawling);
        EXPECT_TRUE(On("isCrawling"));
        EXPECT_NE(baby->currentTargetId, previous);
        previous = baby->currentTargetId;
    }
    // Four crawls without a repeat in a row must reach at least two different targets.
    EXPECT_GE(visited.size(), 2u);
}

TEST_F(CrawlingBaby, ArrivingWithTheBabysItemMovesTheMapMarkerToTheBaby) {
    auto* marker = wm::GameObject::Create("MapMarker");
    // Hidden at first, so that its being shown later can only come from the arrival.
    marker->SetActive(false);
    house->mapObject = marker;
    house->HasBabyItem = true;
    baby->StartCrawling();
    ASSERT_GT(CrawlUntilSeated(), 0);
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_LT(glm::distance(marker->transform()->position(), baby->transform()->position()), 0.01f);
}

TEST_F(CrawlingBaby, NoCrawlOnceTheLevelIsCompleteOrHasChanged) {
    baby->StartCrawling();
    ASSERT_GT(CrawlUntilSeated(), 0);
    // Set while the baby is seated and its next crawl is still to come; the 13 s that follow
    // outlast the pause of 12 s.
    house->is_current_level_completed = true;
    Frames(13 * 60);
    EXPECT_FALSE(ReferenceManager::is_baby_crawling);
    EXPECT_FALSE(On("isCrawling"));

    // Another level: the baby that was on its way stops following its route.
    house->is_current_level_completed = false;
    baby->StartCrawling();
    house->currentLevel = VC::LEVEL_FOOD_SIMPLE;
    const glm::vec3 at = baby->transform()->position();
    Frames(5 * 60);
    // Changing the level stops the movement but does not clear the flag, so the flag alone does
    // not tell that the baby is moving.
    EXPECT_TRUE(ReferenceManager::is_baby_crawling);
    EXPECT_LT(glm::distance(baby->transform()->position(), at), 0.05f);
}

TEST_F(CrawlingBaby, TargetChoiceNeverRepeatsAndASingleTargetStays) {
    struct Case {
        int targets;
        int current;
        std::set<int> allowed;
    };
    // With three targets the other two are both allowed, with two it must be the other one, and
    // with one the baby has nowhere else to go and keeps index 0.
    const Case cases[] = {{3, 0, {1, 2}}, {3, 2, {0, 1}}, {2, 0, {1}}, {2, 1, {0}}, {1, 0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.targets << " targets, at " << c.current);
        std::vector<wm::Ref<wm::Transform>> all = {
            wm::World::FindByPath("Targets/Rug")->transform(),
            wm::World::FindByPath("Targets/Sofa")->transform(),
            wm::World::FindByPath("Targets/Toys")->transform()};
        baby->targets.assign(all.begin(), all.begin() + c.targets);
        std::set<int> seen;
        // The choice is random, so it is drawn forty times to make missing an allowed target very
        // unlikely.
        for (int draw = 0; draw < 40; ++draw) {
            // SetNextDestination changes the index, so it is put back before each draw to test the
            // same starting point.
            baby->currentTargetId = c.current;
            baby->SetNextDestination();
            seen.insert(baby->currentTargetId);
            EXPECT_EQ(VC::CURRENT_DESTINATION.get(), baby->targets[baby->currentTargetId].get());
        }
        EXPECT_EQ(seen, c.allowed);
    }
}

TEST_F(CrawlingBaby, TurnsHalfwayTowardThePlayerEachFrameWhenAsked) {
    baby->transform()->SetEulerAngles({0, 90, 0});
    Frames(1);
    EXPECT_NEAR(baby->transform()->eulerAngles().y, 90, 0.01f);  // not asked yet
    baby->has_to_change_baby_direction = true;
    Frames(1);
    // Each frame halves what is left of the turn: from 90 toward 180 the first frame gives 135 and
    // the next 157.5.
    EXPECT_NEAR(baby->transform()->eulerAngles().y, 135, 0.1f);  // halfway to the player behind it
    // Twenty more halvings of the remaining 45 degrees leave far less than the tolerance.
    Frames(20);
    EXPECT_NEAR(baby->transform()->eulerAngles().y, 180, 0.1f);
}

// Poses in the chapter scenes: the angle of the controller present, the chapter's sounds.
class BabyPoses : public wm::test::EngineFixture {
protected:
    // Builds the baby without any chapter manager; each test adds its own before asking for a
    // pose. This is also called a second time within a test, after the world has been reset.
    void SetUp() override {
        EngineFixture::SetUp();
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        wm::GameObject* o = wm::GameObject::Create("Baby");
        auto* animator = o->AddComponent<wm::Animator>();
        animator->SetController(wm::AnimatorController::Load("baby"));
        baby = o->AddComponent<Baby>();
        baby->babyAnimator = animator;
    }
    static wm::AudioSource* Source(const char* name) {
        auto* s = wm::GameObject::Create(name)->AddComponent<wm::AudioSource>();
        // The source must stay silent until a pose starts it, or isPlaying would say nothing about
        // the pose.
        s->playOnAwake = false;
        s->clip = Tone(name);
        return s;
    }
    glm::vec3 Angles() const { return baby->transform()->localEulerAngles(); }
    static void ExpectAngles(glm::vec3 got, glm::vec3 want) {
        // Different Euler angles can describe the same rotation, so both are compared as
        // quaternions. A quaternion and its negative are the same rotation too, hence the absolute
        // value; the limit allows about half a degree.
        const glm::quat a = wm::EulerToQuat(got), b = wm::EulerToQuat(want);
        EXPECT_GT(std::abs(glm::dot(a, b)), 0.99999f) << got.x << " " << got.y << " " << got.z;
    }
    Baby* baby = nullptr;
};

TEST_F(BabyPoses, CryingInTheShoppingSceneRestartsItsCryAndTheHospitalTurnsBack) {
    wm::GameObject::Create("Shop")->AddComponent<ReferenceManager_Shoping>();
    auto* shopSounds = wm::GameObject::Create("ShopSounds")->AddComponent<SoundManager_Shoping>();
    // The order counts, as the chapter's sounds are reached by index: the cry is at 2.
    shopSounds->sound_AS = {Source("s0"), Source("happy"), Source("cry")};
    shopSounds->sound_AS[2]->Play();
    // Half a second of playing moves the cry away from its beginning, so a time of zero afterwards
    // proves a restart.
    Frames(30);
    baby->SetBabyCryAnim(true);
    ExpectAngles(Angles(), {-63.3f, 90, 0});
    EXPECT_TRUE(shopSounds->sound_AS[2]->isPlaying());
    EXPECT_FLOAT_EQ(shopSounds->sound_AS[2]->time(), 0);  // restarted
    baby->SetBabyCryAnim(false);
    ExpectAngles(Angles(), {-82, 90, 0});
    EXPECT_FALSE(shopSounds->sound_AS[2]->isPlaying());

    wm::Runtime::ResetAll();
    // The reset took the baby away with the shop, so a new one is built and the old pointer
    // replaced before the hospital part.
    SetUp();
    wm::GameObject::Create("Hospital")->AddComponent<ReferenceManager_Hospital>();
    auto* ward = wm::GameObject::Create("WardSounds")->AddComponent<SoundManager_Hospital>();
    wm::AudioSource* babySource = Source("baby");
    ward->current_source = babySource;
    babySource->Play();
    baby->SetBabyCryAnim(true);
    ExpectAngles(Angles(), {0, -2.5f, 0});
    EXPECT_EQ(ward->current_source, nullptr);  // called with no source: it forgets its own
    // Given back because the cry has just cleared it; without it there would be no source for the
    // end of the cry to stop.
    ward->current_source = babySource;
    baby->SetBabyCryAnim(false);
    ExpectAngles(Angles(), {0, 0, 0});
    EXPECT_FALSE(babySource->isPlaying());
}

TEST_F(BabyPoses, PosesInTheHouseSetTheirAngleAndSound) {
    wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
    auto* sounds = wm::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
    sounds->babyCrySound = Source("cry");
    sounds->babyHappySound = Source("happy");
    sounds->babyMilkingSound = Source("milk");
    sounds->crySound = Tone("cry");

    baby->SetBabyCryAnim(true);
    EXPECT_TRUE(sounds->babyCrySound->isPlaying());
    baby->SetBabyHappyAnim(true);  // clears the crying first
    EXPECT_FALSE(baby->babyAnimator->GetBool("isCrying"));
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
    EXPECT_TRUE(sounds->babyHappySound->isPlaying());
    ExpectAngles(Angles(), {-88.9f, 90, 0});
    baby->SetBabyHappyAnim(false);
    EXPECT_FALSE(sounds->babyHappySound->isPlaying());
    // The same resting angle as after the cry in the shopping scene.
    ExpectAngles(Angles(), {-82, 90, 0});

    baby->SetBabyDrinkingMilkAnim(true);
    EXPECT_TRUE(sounds->babyMilkingSound->isPlaying());
    baby->SetBabyDrinkingMilkAnim(false);
    EXPECT_FALSE(sounds->babyMilkingSound->isPlaying());

    baby->SetBabyLaughingAnim(true, 0.3f);
    ExpectAngles(Angles(), {-81.54f, 90, 0});
    // Laughing has no source of its own here and plays the happy sound.
    EXPECT_TRUE(sounds->babyHappySound->isPlaying());

    baby->SetBabySitHappyAnim(true);  // clears every pose, then seats the baby
    EXPECT_FALSE(baby->babyAnimator->GetBool("isLaughing"));
    EXPECT_TRUE(baby->babyAnimator->GetBool("isSitHappy"));
    ExpectAngles(Angles(), {0, 90, 0});

    baby->SetBabySleepAnim(true);
    // Sleeping clears the seated pose without a separate call to end it.
    EXPECT_FALSE(baby->babyAnimator->GetBool("isSitHappy"));
    EXPECT_TRUE(baby->babyAnimator->GetBool("isSleeping"));
}

TEST_F(BabyPoses, StopAllOnAnInactiveBabyChangesNothing) {
    // Set while the baby is still active, so there is a flag for StopAllBabyAnims to leave
    // untouched once the object is switched off.
    baby->SetBabySleepAnim(true);
    baby->gameObject()->SetActive(false);
    baby->StopAllBabyAnims();
    EXPECT_TRUE(baby->babyAnimator->GetBool("isSleeping"));
}

}  // namespace
