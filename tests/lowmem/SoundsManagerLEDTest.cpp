// The low-memory house's sounds: the mute rule with the sound setting off and on, the clock
// and the completion jingle sharing one channel, the stop that spares the music and the third
// water, and the looped clip at the player.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "lowmem/SoundsManagerLED.h"
#include "support/EngineFixture.h"

namespace {

using led::SoundsManagerLED;

// Drives the sound manager through its public calls and reads the result from the audio sources it
// controls. The fixture gives it six sources and three spare clips, then runs one frame so that
// starts are done before a test acts. Several sounds share a source: the tick and the jingle swap
// clips on `levelCompleteSound`, and clips at the player go through `gameOver`, so a test reads
// the clip, loop flag and time as well as whether it plays. The tones are long, so a source that
// falls silent here was stopped and did not run out.
std::shared_ptr<const wm::AudioClip> Tone(const char* name) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(60000, 0.1f));
}

class LowMemSounds : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        sounds = wm::GameObject::Create("SoundsLED")->AddComponent<SoundsManagerLED>();
        for (auto* slot : {&sounds->levelCompleteSound, &sounds->babyCrySound, &sounds->bgSound,
                           &sounds->waterWashSound3, &sounds->waterWashSound1, &sounds->gameOver}) {
            auto* s = wm::GameObject::Create("source")->AddComponent<wm::AudioSource>();
            // Without this a source could start by itself, and `isPlaying()` would no longer show
            // what the manager or the test started.
            s->playOnAwake = false;
            s->clip = Tone("own");
            *slot = s;
        }
        sounds->clockTickSound = Tone("tick");
        sounds->gameCompleteSound = Tone("jingle");
        sounds->crySound = Tone("cry");
        Frames(1);
    }
    SoundsManagerLED* sounds = nullptr;
};

TEST_F(LowMemSounds, WithTheSoundOffEverySourceStaysMuted) {
    sounds->isMuted = true;
    // The call that lifts the mute after a pause must not lift it while the sound setting is off.
    sounds->PlayAllSounds();
    for (const auto* s : {&sounds->bgSound, &sounds->babyCrySound, &sounds->gameOver, &sounds->levelCompleteSound})
        EXPECT_TRUE((*s)->mute);
}

TEST_F(LowMemSounds, APauseMutesTheChannelsAtOnceAndStopsThePlayersSourceASecondLater) {
    sounds->PlayLevelCompleteSound();
    sounds->PlaySoundAtPlayerPosition(Tone("click"), 1, true);
    sounds->PauseAllSounds();
    EXPECT_TRUE(sounds->bgSound->mute);
    EXPECT_TRUE(sounds->levelCompleteSound->mute);
    EXPECT_FALSE(sounds->gameOver->mute) << "the general source is never muted while sound is on";
    EXPECT_TRUE(sounds->gameOver->isPlaying());
    // 70 frames at 60 a second are about 1.17 s, just past the one-second delay of the stop.
    Frames(70);
    EXPECT_FALSE(sounds->gameOver->isPlaying());
    EXPECT_TRUE(sounds->levelCompleteSound->isPlaying()) << "the jingle plays on, muted";
    sounds->PlayAllSounds();
    EXPECT_FALSE(sounds->levelCompleteSound->mute);
}

TEST_F(LowMemSounds, TheClockTicksOnceAndTheJingleReplacesIt) {
    sounds->PlayClockSound();
    Frames(10);
    // Ten frames move the tick off zero, so a restart by the second call would show as an earlier
    // time.
    const float at = sounds->levelCompleteSound->time();
    sounds->PlayClockSound();
    EXPECT_FLOAT_EQ(sounds->levelCompleteSound->time(), at) << "a running tick is left alone";
    EXPECT_TRUE(sounds->levelCompleteSound->loop);
    sounds->PlayLevelCompleteSound();
    EXPECT_EQ(sounds->levelCompleteSound->clip, sounds->gameCompleteSound);
    EXPECT_FALSE(sounds->levelCompleteSound->loop);
}

TEST_F(LowMemSounds, TheCryRestartsFromItsBeginning) {
    sounds->PlayBabyCrySound();
    Frames(10);
    ASSERT_GT(sounds->babyCrySound->time(), 0);
    // Unlike the clock's tick, a cry that is already running is started over.
    sounds->PlayBabyCrySound();
    EXPECT_FLOAT_EQ(sounds->babyCrySound->time(), 0);
    EXPECT_TRUE(sounds->babyCrySound->loop);
}

TEST_F(LowMemSounds, TheStopSparesTheMusicAndTheThirdWater) {
    for (const auto* s : {&sounds->bgSound, &sounds->waterWashSound3, &sounds->waterWashSound1, &sounds->babyCrySound})
        (*s)->Play();
    sounds->StopAllSounds();
    EXPECT_TRUE(sounds->bgSound->isPlaying());
    EXPECT_TRUE(sounds->waterWashSound3->isPlaying());
    EXPECT_FALSE(sounds->waterWashSound1->isPlaying());
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
}

TEST_F(LowMemSounds, ALoopAtThePlayerBecomesTheSourcesClipAtItsOwnVolume) {
    sounds->gameOver->volume = 0.7f;
    const auto loop = Tone("pram");
    sounds->PlaySoundAtPlayerPosition(loop, 0.5f, true);
    EXPECT_EQ(sounds->gameOver->clip, loop);
    EXPECT_TRUE(sounds->gameOver->loop);
    // The 0.5 passed with the looped clip is not applied; the source keeps the 0.7 it had.
    EXPECT_FLOAT_EQ(sounds->gameOver->volume, 0.7f);
    EXPECT_TRUE(sounds->gameOver->isPlaying());
}

}  // namespace
