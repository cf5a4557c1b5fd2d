// The tap wash of a held item in the low-memory house, whose controller stands in when the
// full house's is absent: the pacifier and the feeder fade clean and the level moves on.

#include <gtest/gtest.h>

#include <algorithm>

#include "chapters/house/ReferenceManager.h"
#include "chapters/house/WashObject.h"
#include "core/VariableConstants.h"
#include "engine/audio/AudioClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "lowmem/MsgArrayLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using Heard = std::vector<std::string>;

// Each object gets a material of its own, so the fade of one cannot show up in the blend of
// another.
wm::GameObject* Painted(const char* name, wm::Transform* parent = nullptr) {
    wm::GameObject* o = wm::GameObject::Create(name, parent);
    o->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(std::make_shared<wm::Material>());
    return o;
}

float Blend(wm::GameObject* object) { return object->GetComponent<wm::MeshRenderer>()->material()->GetFloat("_Blend"); }

class LowMemoryWash : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        // No full-house ReferenceManager is created here, which is what makes the wash turn to
        // this controller; the last test adds one.
        house = wm::GameObject::Create("LowMemoryHouse")->AddComponent<led::ReferenceManagerLED>();
        house->ringTapWater = wm::GameObject::Create("TapRing");
        house->baby = wm::GameObject::Create("Baby");
        house->fpsPlayer = wm::GameObject::Create("FPS Player");
        house->level_1_colliders = {wm::GameObject::Create("Soother_Point"), wm::GameObject::Create("Cradle_Point")};
        for (auto& point : house->level_1_colliders) point->SetActive(false);
        house->currentTaskMsg = wm::GameObject::Create("Instruction")->AddComponent<wm::Text>();
        house->currentTaskMsg->text = "Wash the pacifier";
        texts = wm::GameObject::Create("Texts")->AddComponent<led::MsgArrayLED>();
        sounds = wm::GameObject::Create("Sounds")->AddComponent<led::SoundsManagerLED>();
        sounds->waterWashSound2 = wm::GameObject::Create("Water")->AddComponent<wm::AudioSource>();
        // 8000 samples at 8000 per second are one second of silence. Looped, it would play on for
        // good, so a silent source after the wash proves that the wash stopped it and not that the
        // clip ran out.
        sounds->waterWashSound2->clip = std::make_shared<wm::AudioClip>("water", 8000, std::vector<float>(8000, 0));
        sounds->waterWashSound2->loop = true;
        sounds->waterWashSound2->Play();
        pacifier = Twin(Painted("Choosni"));
        wm::GameObject* feeder = wm::GameObject::Create("Feeder");
        Painted("Bottle", feeder->transform());
        Painted("Cap", feeder->transform());
        this->feeder = Twin(feeder);
        Frames(1);
        // Row 0 has three steps and row 1 only two, so step index 2 exists for level type 0 alone.
        // The rows are set after the frame in which the components start.
        texts->taskMsgList = {{"Pick the pacifier", "Wash it", "Give it to the baby"}, {"Only", "two"}};
    }
    static WashObject* Twin(wm::GameObject* object) {
        object->AddComponent<wm::BoxCollider>();
        return object->AddComponent<WashObject>();
    }
    // The water reaches the held item, then the wash runs for `seconds`.
    void WaterFor(WashObject* twin, float seconds) {
        // One contact is enough to start a wash, which then runs by itself over the frames; sixty
        // frames make a second.
        twin->OnParticleCollision(nullptr);
        Frames(static_cast<int>(seconds * 60));
    }
    static bool Logged(const std::string& event) {
        return std::ranges::find(VC::pendingEvents, event) != VC::pendingEvents.end();
    }

    led::ReferenceManagerLED* house = nullptr;
    led::MsgArrayLED* texts = nullptr;
    led::SoundsManagerLED* sounds = nullptr;
    WashObject* pacifier = nullptr;
    WashObject* feeder = nullptr;
};

TEST_F(LowMemoryWash, ThePacifierFadesCleanInTwoSecondsAndSendsThePlayerToTheBaby) {
    WaterFor(pacifier, 1);
    EXPECT_TRUE(house->isWashing);
    EXPECT_FALSE(pacifier->GetComponent<wm::BoxCollider>()->enabled()) << "no second contact";
    EXPECT_NEAR(Blend(pacifier->gameObject()), 0.5f, 0.02f);
    // This sends another contact in mid-wash. The wash must go on from 0.5 and end after two
    // seconds in all; a restart would leave the blend near 0.55.
    WaterFor(pacifier, 1.1f);
    EXPECT_NEAR(Blend(pacifier->gameObject()), 1, 0.01f);
    EXPECT_FALSE(house->isWashing);
    EXPECT_TRUE(house->isWashed);
    EXPECT_TRUE(pacifier->isDone);
    EXPECT_FALSE(house->ringTapWater->activeSelf());
    EXPECT_FALSE(sounds->waterWashSound2->isPlaying());
    EXPECT_TRUE(Logged("L1_washedSoother"));
    // The whole list is compared, so the order of the controller calls counts and an extra or
    // repeated call fails the test.
    EXPECT_EQ(house->heard, (Heard{"OnbtnClicked", "activatePath 2", "SetMapPoint 1", "EnableGlow 2",
                                   "Rotate_to_Position Baby FPS Player"}));
    EXPECT_EQ(house->currentTaskMsg->text, "Give it to the baby");
}

TEST_F(LowMemoryWash, TheFeederFadesBothItsPartsAndShowsTheFirstPointAgain) {
    WaterFor(feeder, 1);
    // The feeder has no renderer of its own here, so the fade has to reach Bottle and Cap alike.
    for (wm::Transform* part : feeder->transform()->children()) EXPECT_NEAR(Blend(part->gameObject()), 0.5f, 0.02f);
    WaterFor(feeder, 1.1f);
    for (wm::Transform* part : feeder->transform()->children()) EXPECT_NEAR(Blend(part->gameObject()), 1, 0.01f);
    EXPECT_TRUE(feeder->isDone);
    EXPECT_TRUE(house->isWashed);
    EXPECT_TRUE(house->level_1_colliders[0]->activeSelf());
    EXPECT_FALSE(house->level_1_colliders[1]->activeSelf());
    EXPECT_TRUE(house->ringTapWater->activeSelf()) << "the tap ring belongs to the pacifier";
    EXPECT_EQ(house->heard, (Heard{"EnableGlow 8", "OnbtnClicked", "activatePath 9", "SetMapPoint 0"}));
}

// A contact the controller cannot take starts nothing and is not spent: once the controller
// can, the next contact washes. A contact after a finished wash never washes again.
TEST_F(LowMemoryWash, AContactStartsAWashOnlyWhenTheControllerCanTakeIt) {
    struct Case {
        const char* what;
        bool led::ReferenceManagerLED::*flag;
    };
    const Case cases[] = {{"already clean", &led::ReferenceManagerLED::isWashed},
                          {"paused", &led::ReferenceManagerLED::isPaused},
                          {"another wash running", &led::ReferenceManagerLED::isWashing}};
    for (const Case& c : cases) {
        // Switching the object off and on makes the twin ready for another wash. Without it a
        // contact after a finished wash is ignored, as the end of this test shows.
        pacifier->gameObject()->SetActive(false);
        pacifier->gameObject()->SetActive(true);
        house->progress = 0;
        house->*c.flag = true;
        WaterFor(pacifier, 0.5f);
        EXPECT_EQ(house->progress, 0) << c.what;
        EXPECT_FALSE(pacifier->isStartWashing) << c.what;
        house->*c.flag = false;
        // The object was not switched off and on since the refusal, so a wash that starts now
        // shows that the refused contact left the twin ready.
        WaterFor(pacifier, 2.1f);
        EXPECT_TRUE(pacifier->isDone) << c.what;
        // The finished wash set isWashed, which would refuse the next case's contact. After the
        // last case this leaves the controller free, so the refusal at the end is the twin's own.
        house->isWashed = false;
    }
    house->progress = 0;
    WaterFor(pacifier, 1);
    EXPECT_FALSE(house->isWashing) << "the enabled twin has had its wash";
}

TEST_F(LowMemoryWash, PausingFreezesTheRunningWash) {
    WaterFor(pacifier, 1);
    house->isPaused = true;
    // 120 frames are the length of a whole wash, so a pause that did not hold would let it finish.
    Frames(120);
    EXPECT_NEAR(house->progress, 0.5f, 0.02f);
    EXPECT_TRUE(house->isWashing);
    house->isPaused = false;
    // Half the wash is left, which is 60 frames; 70 leave a small margin.
    Frames(70);
    EXPECT_TRUE(house->isWashed);
}

// Without a step 2 for the running level type the instruction line keeps its text.
TEST_F(LowMemoryWash, ALevelTypeWithoutAStepTwoKeepsTheInstruction) {
    // Type 1 has a row but no index 2, types 2 and 40 lie past the two rows, and -1 lies before
    // the first, so each tries a different way for the lookup to miss.
    for (int level : {1, 2, 40, -1}) {
        pacifier->gameObject()->SetActive(false);
        pacifier->gameObject()->SetActive(true);
        house->isWashed = false;
        house->progress = 0;
        house->currentLevel = level;
        WaterFor(pacifier, 2.1f);
        ASSERT_TRUE(house->isWashed) << level;
        EXPECT_EQ(house->currentTaskMsg->text, "Wash the pacifier") << level;
    }
}

// With both controllers in the scene the full house's takes the wash.
TEST_F(LowMemoryWash, TheFullHousesControllerComesFirst) {
    auto* full = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
    Frames(1);
    pacifier->OnParticleCollision(nullptr);
    EXPECT_TRUE(full->isWashing);
    EXPECT_FALSE(house->isWashing);
}

}  // namespace
