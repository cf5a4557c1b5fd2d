// The hospital's sound singleton with the sound on and off: pause, resume and stop by slot,
// the operations that must not restart a running source, missing clips, the reset after an
// ad, the object source's own mute, and the hub's sound button heard at once.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/AudioSourceHandlerAfterAd.h"
#include "core/DialogUtils.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "support/PrefsFixture.h"

namespace {

// A power of two is exact in binary, so adding up frames brings no rounding error: half a second
// is exactly 32 steps and a second and a half exactly 96. The checks one step before or after a
// delay depend on it.
constexpr float kStep = 1.0f / 64;
using Sounds = SoundManager_Hospital;

// Each call makes a clip of its own, so two clips of the same name are still different, and a
// comparison of clips below is one of identity.
std::shared_ptr<const wm::AudioClip> Tone(const char* name, int samples = 60000) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(samples, 0.1f));
}

class HospitalSounds : public wm::test::PrefsFixture {
protected:
    // Six slots with clips and keepers, the clip table full; the sound as `on` says.
    Sounds* Make(bool on) {
        // The setting is stored before SetUpSound runs, since the tests expect isMuted to agree
        // with it as soon as Make returns.
        VariableConstants::SetSound(on ? 1 : 0);
        auto* s = wm::GameObject::Create("Sounds")->AddComponent<Sounds>();
        for (int i = 0; i < 6; ++i) s->sound_AS.push_back(Source("slot"));
        for (int i = 0; i < 14; ++i) s->soundClips.push_back(Tone("clip"));
        s->SetUpSound();
        return s;
    }
    static wm::AudioSource* Source(const char* name) {
        auto* s = wm::GameObject::Create(name)->AddComponent<wm::AudioSource>();
        // Nothing plays unless a test starts it, so a source found playing is the result of the
        // call under test.
        s->playOnAwake = false;
        s->clip = Tone(name);
        s->gameObject()->AddComponent<AudioSourceHandlerAfterAd>();
        return s;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / kStep), kStep); }
    // A muted source goes on playing, so both have to be asked to know whether the player hears
    // it.
    static bool Heard(const wm::AudioSource* s) { return s->isPlaying() && !s->mute; }
};

TEST_F(HospitalSounds, PauseStopsEverySlotAtOnceAndThePlayersAMomentLaterResumeBringsBackWhatPlayed) {
    Sounds* s = Make(true);
    // Slot 2 is left silent on purpose, to show at the end that the resume does not start a slot
    // that was not playing. Slot 3 is the player's, the one that stops late.
    for (size_t i : {0u, 3u, 5u}) s->sound_AS[i]->Play();
    s->PauseAllSounds();
    EXPECT_FALSE(s->sound_AS[0]->isPlaying());
    EXPECT_FALSE(s->sound_AS[5]->isPlaying());
    EXPECT_TRUE(s->sound_AS[3]->isPlaying());
    Seconds(1.5f + kStep);
    EXPECT_FALSE(s->sound_AS[3]->isPlaying());
    s->PlayAllSounds();
    // Thirty steps, two short of the 32 in half a second; the three below make 33, one past it.
    Seconds(0.5f - 2 * kStep);
    EXPECT_FALSE(s->sound_AS[0]->isPlaying()) << "the resume waits half a second";
    Seconds(3 * kStep);
    EXPECT_TRUE(Heard(s->sound_AS[0]));
    EXPECT_TRUE(Heard(s->sound_AS[5]));
    EXPECT_FALSE(s->sound_AS[2]->isPlaying()) << "only what played at the pause";
}

TEST_F(HospitalSounds, WithTheSoundOffPauseAndResumeOnlyMute) {
    Sounds* s = Make(false);
    EXPECT_TRUE(s->isMuted);
    for (size_t i : {0u, 3u}) s->sound_AS[i]->Play();
    s->PauseAllSounds();
    // Longer than the second and a half after which the player's slot would stop with the sound
    // on, so a late stop would show here too.
    Seconds(2);
    for (size_t i : {0u, 3u}) {
        EXPECT_TRUE(s->sound_AS[i]->isPlaying()) << "slot " << i << " is muted, not stopped";
        EXPECT_TRUE(s->sound_AS[i]->mute);
    }
    s->PlayAllSounds();
    Seconds(1);
    EXPECT_TRUE(s->sound_AS[0]->mute) << "nothing is unmuted while the sound is off";
}

TEST_F(HospitalSounds, StopEndsEverySourceAtOnceButThePlayersAndThePointSource) {
    Sounds* s = Make(true);
    wm::AudioSource* object = Source("tap");
    s->PlayMSound(object->gameObject(), Tone("water"), 1);
    s->PlaySoundAtpostion(object->transform(), Tone("fanfare"), 1, true);
    ASSERT_TRUE(s->aSource);
    for (size_t i : {0u, 3u, 4u}) s->sound_AS[i]->Play();
    s->StopAllSounds();
    EXPECT_FALSE(object->isPlaying());
    // The point source is expected to stop at once with the object's own source and the slots;
    // slot 3 alone runs on for its second and a half.
    EXPECT_FALSE(s->aSource->isPlaying());
    EXPECT_FALSE(s->sound_AS[0]->isPlaying());
    EXPECT_FALSE(s->sound_AS[4]->isPlaying());
    EXPECT_TRUE(s->sound_AS[3]->isPlaying());
    Seconds(1.5f + kStep);
    EXPECT_FALSE(s->sound_AS[3]->isPlaying());
}

// Each starts a source that already plays: none restarts it.
TEST_F(HospitalSounds, OperationsOnARunningSourceDoNotRestartIt) {
    struct Case {
        const char* what;
        size_t slot;
        void (Sounds::*play)();
        bool clipBecomesTick;
    };
    const Case cases[] = {
        {"music", 0, &Sounds::PlayBGSound, false},
        {"clock", 4, &Sounds::PlayClockSound, true},
        {"car", 5, &Sounds::PlayCarSound, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sounds* s = Make(true);
        wm::AudioSource* src = s->sound_AS[c.slot].get();
        // The volume is a marker: starting the music afresh would set it to
        // current_bg_sound_volume, as the end of this test shows. The half second played gives a
        // time above zero, so a restart would show there as well.
        src->volume = 0.5f;
        src->Play();
        Seconds(0.5f);
        const float at = src->time();
        (s->*c.play)();
        EXPECT_FLOAT_EQ(src->time(), at);
        EXPECT_FLOAT_EQ(src->volume, 0.5f);
        // The clock takes the tick as its clip even while running, yet its time must not move, so
        // this row checks a change of clip without a restart.
        if (c.clipBecomesTick) EXPECT_EQ(src->clip, s->soundClips[0]);
        wm::Destroy(s->gameObject());
        Seconds(2);
    }
    Sounds* s = Make(true);
    s->PlayBGSound();
    EXPECT_TRUE(s->sound_AS[0]->isPlaying());
    EXPECT_FLOAT_EQ(s->sound_AS[0]->volume, VariableConstants::current_bg_sound_volume);
}

TEST_F(HospitalSounds, AMissingClipPlaysNothing) {
    Sounds* s = Make(true);
    // The table shrinks from fourteen clips to three empty entries, so a sound may find either no
    // clip in its place or no place at all, and must keep silent in both cases.
    s->soundClips.assign(3, nullptr);  // no click, no error clips
    wm::AudioSource* player = s->sound_AS[3].get();
    s->PlayClickSound(nullptr);
    s->PlayClickSound2();
    s->PlayErrorSound();
    s->PlayErrorSound2();
    s->PlayCarDoorOpenSound();
    s->PlaySoundAtpostion(player->transform(), nullptr, 1, false);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(s->sound_AS[5]->isPlaying());
    EXPECT_FALSE(s->aSource);
    s->PlayClickSound(Tone("own"));
    // Exactly one also shows that none of the calls above added a one-shot to this source.
    EXPECT_EQ(player->oneShotCount(), 1) << "a given clip plays without the table's";
}

TEST_F(HospitalSounds, TheResetAfterAnAdRestartsActiveSlotsAndLeavesInactiveOnesInactive) {
    Sounds* s = Make(true);
    for (size_t i : {0u, 2u, 5u}) s->sound_AS[i]->playOnAwake = true;
    s->sound_AS[2]->gameObject()->SetActive(false);
    s->ResetSoundsAfterAd();
    EXPECT_TRUE(s->sound_AS[0]->isPlaying());
    EXPECT_TRUE(s->sound_AS[5]->isPlaying());
    EXPECT_FALSE(s->sound_AS[2]->gameObject()->activeSelf());
}

// The house's singleton is not in this scene; its mute flag, when there is one, is not ours.
TEST_F(HospitalSounds, AnObjectsSoundFollowsThisScenesOwnSetting) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        Sounds* s = Make(on);
        auto* house = wm::GameObject::Create("House")->AddComponent<SoundsManager>();
        // The house is given the opposite of this scene's setting, muted when the sound is on. A
        // source that followed the house would fail in both rounds.
        house->isMuted = on;
        wm::AudioSource* tap = Source("tap");
        s->PlayMSound(tap->gameObject(), Tone("water"), 0.4f);
        EXPECT_TRUE(tap->isPlaying());
        EXPECT_EQ(tap->mute, !on);
        EXPECT_FLOAT_EQ(tap->volume, 0.4f);
        wm::Destroy(s->gameObject());
        wm::Destroy(house->gameObject());
        Seconds(2);
    }
}

TEST_F(HospitalSounds, TheHubsSoundButtonMutesEverySourceAtOnceAndASecondPressBringsThemBack) {
    auto* hub = wm::GameObject::Create("Hub")->AddComponent<DialogUtils>();
    Sounds* s = Make(true);
    wm::AudioSource* tap = Source("tap");
    s->PlayMSound(tap->gameObject(), Tone("water"), 1);
    for (size_t i : {0u, 2u, 3u}) s->sound_AS[i]->Play();
    hub->OnButtonHomeSound();
    EXPECT_TRUE(s->isMuted);
    // Every slot is checked, including those that were never started, so a sound begun while muted
    // would be silent too. After the second press the slots in play are heard without another
    // Play, which shows they were muted and not stopped.
    for (const auto& src : s->sound_AS) EXPECT_TRUE(src->mute);
    EXPECT_TRUE(tap->mute);
    hub->OnButtonHomeSound();
    EXPECT_FALSE(s->isMuted);
    for (size_t i : {0u, 2u, 3u}) EXPECT_TRUE(Heard(s->sound_AS[i])) << "slot " << i;
    EXPECT_TRUE(Heard(tap));
}

}  // namespace
