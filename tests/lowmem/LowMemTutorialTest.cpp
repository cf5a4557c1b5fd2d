// The low-memory house's control tutorial: each call runs the next of its four steps, showing
// and hiding its hints; the last saves it done and lets the first level's clock run; a fifth
// call changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/TutorialManagerLED.h"
#include "support/PrefsFixture.h"

namespace {

using led::TutorialManagerLED;
using Obj = wm::Ref<wm::GameObject>;

class LowMemTutorial : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        house = wm::GameObject::Create("ReferenceManagerLED")->AddComponent<led::ReferenceManagerLED>();
        timer = wm::GameObject::Create("Clock")->AddComponent<led::CountDownTimerLED>();
        tutorial = wm::GameObject::Create("Tutorial")->AddComponent<TutorialManagerLED>();
        for (Obj* o : Parts()) {
            *o = wm::GameObject::Create("part");
            (*o)->SetActive(false);
        }
        Frames(1);
    }
    std::vector<Obj*> Parts() const {
        auto* t = tutorial;
        return {&t->Tutorial_Trigger, &t->Tutorial_JoyStick, &t->Tutorial_MoveAround, &t->Tutorial_ActionButton,
                &t->LED_OutLine_0, &t->LED_OutLine_1, &t->joypanel, &t->DragField};
    }
    // Which parts show, in the order of Parts(), as 0s and 1s.
    std::string Shown() const {
        std::string s;
        for (const Obj* o : Parts()) s += (*o)->activeSelf() ? '1' : '0';
        return s;
    }
    led::ReferenceManagerLED* house = nullptr;
    led::CountDownTimerLED* timer = nullptr;
    TutorialManagerLED* tutorial = nullptr;
};

TEST_F(LowMemTutorial, FourStepsThenNothing) {
    // trigger, joystick hint, look hint, use hint, outline 0, outline 1, joystick panel, drag area
    const char* expected[] = {"11000010", "10101111", "10011100", "00000111", "00000111"};
    timer->StartTimer(120);
    timer->PauseTimer();
    for (int call = 0; call < 5; ++call) {
        house->PlayTutorial();
        EXPECT_EQ(Shown(), expected[call]) << "call " << call + 1;
        EXPECT_EQ(tutorial->Tutorial_Counter, std::min(call + 1, TutorialManagerLED::kSteps)) << "call " << call + 1;
        const bool done = call >= 3;
        EXPECT_EQ(house->has_to_show_tutorial, done ? 1 : 0) << "call " << call + 1;
        EXPECT_EQ(wm::PlayerPrefs::GetInt("control_t", 0), done ? 1 : 0) << "call " << call + 1;
    }
    const float standing = timer->counter;
    Frames(2 * 60);
    EXPECT_LT(timer->counter, standing - 1) << "play started: the clock runs";
}

// The first aim at the pacifier under the tutorial is its use step: the walk and look steps a
// player skipped are caught up, the player stands at the shelf and the use button waits for the
// next hit; with the tutorial done, or on anything else, the aim only sets the use button.
TEST_F(LowMemTutorial, TheFirstAimAtThePacifierIsTheUseStep) {
    struct Case {
        const char* aimedAt;
        int done, counterBefore;
        int counterAfter;
        bool moved;
    };
    const Case cases[] = {
        {"Choosni", 0, 2, 3, true},   // walked and looked by the hints
        {"Choosni", 0, 1, 3, true},   // walked by the keys, no drag on the walk hint
        {"Choosni", 1, 0, 0, false},  // a later run: no tutorial
        {"Tap", 0, 2, 2, false},
    };
    house->fpsPlayer = wm::GameObject::Create("FPS Player");
    house->btnUse = wm::GameObject::Create("UseButton");
    house->shelfPosition = {-9.95f, 1.3f, -29.2f};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.aimedAt) + " done " + std::to_string(c.done) + " from step " +
                     std::to_string(c.counterBefore));
        house->has_to_show_tutorial = c.done;
        tutorial->Tutorial_Counter = c.counterBefore;
        tutorial->hasActionButtonShown = false;
        house->fpsPlayer->transform()->SetPosition({0, 1.3f, 0});
        house->btnUse->SetActive(false);
        wm::GameObject* aimed = wm::GameObject::Create(c.aimedAt);
        auto* hit = aimed->AddComponent<wm::BoxCollider>();

        house->onItemHit(hit);
        EXPECT_EQ(tutorial->Tutorial_Counter, c.counterAfter);
        EXPECT_EQ(house->fpsPlayer->transform()->position() == house->shelfPosition, c.moved);
        EXPECT_EQ(house->btnUse->activeSelf(), !c.moved) << "the use button waits for the next hit";
        if (c.moved) EXPECT_TRUE(tutorial->Tutorial_ActionButton->activeSelf()) << "the use hint shows";

        house->onItemHit(hit);
        EXPECT_EQ(tutorial->Tutorial_Counter, c.counterAfter) << "a second hit does not advance it";
        EXPECT_TRUE(house->btnUse->activeSelf());
    }
}

}  // namespace
