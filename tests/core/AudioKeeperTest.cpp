// The pause keeper beside an audio source: positions kept across a pause, the ad snapshot
// restored only when one was taken, sources muted while the sound was off heard again, and
// the house sounds keeping their places around a real rewarded ad.

#include <gtest/gtest.h>

#include <memory>

#include "core/AudioSourceHandlerAfterAd.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AdMediationSdk.h"
#include "services/AdManager_Intersititial.h"
#include "support/PrefsFixture.h"

namespace {

constexpr float kStep = 1.0f / 64;  // exact in binary, so play positions compare exactly

std::shared_ptr<const wm::AudioClip> Tone(const char* name, float seconds = 60) {
    return std::make_shared<wm::AudioClip>(
        name, 100, std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f));
}

class Keeper : public wm::test::PrefsFixture {
protected:
    static AudioSourceHandlerAfterAd* KeptSource(const char* name) {
        wm::GameObject* o = wm::GameObject::Create(name);
        auto* s = o->AddComponent<wm::AudioSource>();
        s->playOnAwake = false;
        s->clip = Tone(name);
        return o->AddComponent<AudioSourceHandlerAfterAd>();
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / kStep), kStep); }
};

TEST_F(Keeper, PauseAndResumeKeepThePlayPosition) {
    struct Case {
        const char* what;
        bool playing;     // the source plays when the first pause comes
        bool pauseTwice;  // a second pause comes 2 s after the first
        bool playsAfter;  // resumed, it is heard
        float resumedAt;  // from this position
    };
    const Case cases[] = {
        {"playing at 12.5 s", true, false, true, 12.5f},
        {"not playing", false, false, false, 0},
        {"paused twice", true, true, true, 12.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSourceHandlerAfterAd* keeper = KeptSource("Radio");
        wm::AudioSource* radio = keeper->source.get();
        ASSERT_NE(radio, nullptr);
        if (c.playing) radio->Play();
        Seconds(12.5f);
        keeper->SetupSourceOnPauseAndPlay(true);
        EXPECT_FALSE(radio->isPlaying());
        Seconds(2);
        if (c.pauseTwice) keeper->SetupSourceOnPauseAndPlay(true);
        Seconds(3);
        keeper->SetupSourceOnPauseAndPlay(false);
        EXPECT_EQ(radio->isPlaying(), c.playsAfter);
        if (c.playsAfter) {
            EXPECT_FLOAT_EQ(radio->time(), c.resumedAt);
        }
        // A second resume does not start it again from the same place.
        Seconds(1);
        keeper->SetupSourceOnPauseAndPlay(false);
        if (c.playsAfter) {
            EXPECT_FLOAT_EQ(radio->time(), c.resumedAt + 1);
        }
        wm::DestroyImmediate(keeper->gameObject());
    }
}

TEST_F(Keeper, AdCloseRestoresOnlyASnapshotTakenSinceTheLastRestore) {
    AudioSourceHandlerAfterAd* keeper = KeptSource("Music");
    wm::AudioSource* music = keeper->source.get();
    const auto clip = music->clip;
    music->loop = true;
    music->Play();
    Seconds(4);

    // No snapshot: the close notification alone changes nothing.
    AdManager_Intersititial::OnAdCloseAudioSettings.Raise();
    EXPECT_EQ(music->clip, clip);
    EXPECT_TRUE(music->loop);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 4);

    // Start and close around an ad that stopped and changed the source.
    AdManager_Intersititial::OnAdStartAudioSettings.Raise();
    music->Stop();
    music->clip = Tone("Jingle");
    music->loop = false;
    music->mute = true;
    AdManager_Intersititial::OnAdCloseAudioSettings.Raise();
    EXPECT_EQ(music->clip, clip);
    EXPECT_TRUE(music->loop);
    EXPECT_FALSE(music->mute);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 4);

    // The snapshot was used up: a second close does not put the source back again.
    music->Stop();
    music->clip = nullptr;
    AdManager_Intersititial::OnAdCloseAudioSettings.Raise();
    EXPECT_EQ(music->clip, nullptr);
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(Keeper, ResumingWithTheSoundOnUnmutesASourceMutedWhileItWasOff) {
    AudioSourceHandlerAfterAd* keeper = KeptSource("Cry");
    keeper->source->Play();
    keeper->source->mute = true;  // muted while the sound was off
    struct Case {
        int soundSetting;
        bool mutedAfter;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.soundSetting);
        VariableConstants::SetSound(c.soundSetting);
        keeper->SetupSourceOnPauseAndPlay(false);
        EXPECT_EQ(keeper->source->mute, c.mutedAfter);
    }
}

// The house sounds paused when a rewarded ad starts and resumed when it closes, as the
// house controller does: each goes on from where it was, and one that was silent stays so.
TEST_F(Keeper, HouseSoundsKeepTheirPlacesAroundARewardedAd) {
    wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    auto* ads = wm::GameObject::Create("Ads")->AddComponent<AdManager_Intersititial>();
    auto* sounds = wm::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
    sounds->bgSound = KeptSource("Music")->source;
    sounds->babyCrySound = KeptSource("Cry")->source;
    sounds->wmSound = KeptSource("Washer")->source;
    Seconds(12);  // the SDK started and the rewarded ad loaded
    ASSERT_TRUE(wm::AdMediationSdk::IsRewardedAdReady(ads->RewardedAdUnitId));

    sounds->bgSound->Play();
    Seconds(3);
    sounds->wmSound->Play();
    Seconds(2);
    const float music = sounds->bgSound->time(), washer = sounds->wmSound->time();
    ASSERT_FLOAT_EQ(music, 5);
    ASSERT_FLOAT_EQ(washer, 2);

    bool closed = false;
    ads->ShowRewardedAd([&] { sounds->PauseAllSounds(); },
                        [&](bool) {
                            sounds->PlayAllSounds();
                            closed = true;
                        },
                        [](AdFailedType) {});
    EXPECT_FALSE(sounds->bgSound->isPlaying());
    EXPECT_FALSE(sounds->wmSound->isPlaying());
    for (int i = 0; i < 10 * 64 && !closed; ++i) Frames(1, kStep);
    ASSERT_TRUE(closed);
    EXPECT_TRUE(sounds->bgSound->isPlaying());
    EXPECT_TRUE(sounds->wmSound->isPlaying());
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
    // Resumed inside the frame the ad's close came in, whose play time has run since.
    EXPECT_NEAR(sounds->bgSound->time(), music, kStep * 1.5f);
    EXPECT_NEAR(sounds->wmSound->time(), washer, kStep * 1.5f);
}

}  // namespace
