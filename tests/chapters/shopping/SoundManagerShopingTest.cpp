// The supermarket's sound singleton where it differs from the other chapters: the cry from its
// start, the sound button heard by every source at once, the resume a second later, and the
// clock the countdown starts itself when its last seconds begin.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/AudioSourceHandlerAfterAd.h"
#include "core/CountDownTimer.h"
#include "core/DialogUtils.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "support/PrefsFixture.h"

namespace {

// A power of two is exact in binary, so half a second is exactly 32 frames and no rounding error
// builds up over a run.
constexpr float kStep = 1.0f / 64;
using Sounds = SoundManager_Shoping;

// 60000 samples at 100 a second last 600 seconds, so no clip runs out during a test. Each call
// makes a new clip object, so comparing clips compares identity, not name.
std::shared_ptr<const wm::AudioClip> Tone(const char* name) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(60000, 0.1f));
}

class ShoppingSounds : public wm::test::PrefsFixture {
protected:
    // Switches the sound on and fills both lists, six slots and fourteen clips, before SetUpSound
    // runs.
    Sounds* Make() {
        VariableConstants::SetSound(1);
        auto* s = wm::GameObject::Create("Sounds")->AddComponent<Sounds>();
        for (int i = 0; i < 6; ++i) s->sound_AS.push_back(Source("slot"));
        for (int i = 0; i < 14; ++i) s->soundClips.push_back(Tone("clip"));
        s->SetUpSound();
        return s;
    }
    // With playOnAwake off, a source plays only when a test or the sound code starts it. The pause
    // keeper goes on after the source it looks after.
    static wm::AudioSource* Source(const char* name) {
        auto* s = wm::GameObject::Create(name)->AddComponent<wm::AudioSource>();
        s->playOnAwake = false;
        s->clip = Tone(name);
        s->gameObject()->AddComponent<AudioSourceHandlerAfterAd>();
        return s;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / kStep), kStep); }
    // A muted source can still be playing, so both conditions are needed to call it audible.
    static bool Heard(const wm::AudioSource* s) { return s->isPlaying() && !s->mute; }
};

TEST_F(ShoppingSounds, TheCryStartsAgainFromItsBeginningWithTheClipItsSlotHas) {
    Sounds* s = Make();
    const auto cry = s->sound_AS[2]->clip;
    s->PlayBabyCrySound();
    Seconds(0.5f);
    const float into = s->sound_AS[2]->time();
    // Without real progress first, the later check that the time dropped would mean nothing.
    ASSERT_GT(into, 0.3f);
    s->PlayBabyCrySound();
    EXPECT_LT(s->sound_AS[2]->time(), into) << "restarted, not carried on";
    EXPECT_TRUE(Heard(s->sound_AS[2]));
    EXPECT_EQ(s->sound_AS[2]->clip, cry);
    s->PlayBabyHappySound();
    EXPECT_TRUE(Heard(s->sound_AS[1])) << "the happy sound is slot 1's own";
}

TEST_F(ShoppingSounds, TheSoundButtonMutesEverySourceAtOnceAndBringsThemBack) {
    auto* hub = wm::GameObject::Create("Hub")->AddComponent<DialogUtils>();
    Sounds* s = Make();
    // Slots 1 and 4 stay stopped: the mute has to reach all six, but only the four started here
    // must be heard again.
    for (size_t i : {0u, 2u, 3u, 5u}) s->sound_AS[i]->Play();
    hub->OnButtonHomeSound();
    for (size_t i = 0; i < s->sound_AS.size(); ++i) EXPECT_TRUE(s->sound_AS[i]->mute) << "slot " << i;
    hub->OnButtonHomeSound();
    for (size_t i : {0u, 2u, 3u, 5u}) EXPECT_TRUE(Heard(s->sound_AS[i])) << "slot " << i;
}

TEST_F(ShoppingSounds, TheResumeComesASecondAfterItIsAsked) {
    Sounds* s = Make();
    s->sound_AS[0]->Play();
    s->PauseAllSounds();
    ASSERT_FALSE(s->sound_AS[0]->isPlaying());
    s->PlayAllSounds();
    // Brackets the one-second mark, which is 64 frames: 62 frames here are too few, and the 3
    // below make 65.
    Seconds(1 - 2 * kStep);
    EXPECT_FALSE(s->sound_AS[0]->isPlaying()) << "not at half a second";
    Seconds(3 * kStep);
    EXPECT_TRUE(Heard(s->sound_AS[0]));
}

TEST_F(ShoppingSounds, TheCountdownStartsTheClockWhenItsLastSecondsBegin) {
    Sounds* s = Make();
    auto* timer = wm::GameObject::Create("Timer")->AddComponent<CountDownTimer>();
    // From 17, one second leaves 16 and the clock is silent; another 1.5 leaves 14.5 and it must
    // be running. The test never calls the sound manager itself, so the start has to come from the
    // timer.
    timer->StartTimer(17);
    Seconds(1);
    EXPECT_FALSE(s->sound_AS[4]->isPlaying()) << "sixteen seconds left";
    Seconds(1.5f);
    EXPECT_TRUE(Heard(s->sound_AS[4]));
    EXPECT_EQ(s->sound_AS[4]->clip, s->soundClips[0]);
}

}  // namespace
