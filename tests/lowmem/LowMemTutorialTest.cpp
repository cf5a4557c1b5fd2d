// The low-memory house's control tutorial: each call runs the next of its four steps, showing
// and hiding its hints; the last saves it done and lets the first level's clock run; a fifth
// call changes nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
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

}  // namespace
