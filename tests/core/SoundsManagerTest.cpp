// The house sound singleton on a full set of sources, each with its pause keeper: the mute
// rule, switching the sound off and on, the clock tick, clicks, fires and stopping everything.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/AudioSourceHandlerAfterAd.h"
#include "core/CountDownTimer.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "support/HouseSceneFixture.h"
#include "support/PrefsFixture.h"

namespace {

using Source = SoundsManager::Source;
// A power of two is exact in binary, so adding frames up gives exact times: 192 steps are
// precisely 3 seconds. A step of 1/60 would build up rounding error in the position checks.
constexpr float kStep = 1.0f / 64;

// Makes a constant-level clip with 100 samples for each second. The default of 60 s is longer than
// any stretch of time these tests play, so a source falls silent only when something stops it.
std::shared_ptr<const wm::AudioClip> Tone(const char* name, float seconds = 60) {
    return std::make_shared<wm::AudioClip>(
        name, 100, std::vector<float>(static_cast<size_t>(seconds * 100), 0.1f));
}

// Every source field but the two made at run time (the last PlayMSound and PlaySoundAtpostion).
const std::vector<std::pair<const char*, Source SoundsManager::*>> kSources = {
    {"levelCompleteSound", &SoundsManager::levelCompleteSound},
    {"babyHappySound", &SoundsManager::babyHappySound},
    {"babyMilkingSound", &SoundsManager::babyMilkingSound},
    {"toiletFlushSound", &SoundsManager::toiletFlushSound},
    {"waterWashSound1", &SoundsManager::waterWashSound1},
    {"waterWashSound2", &SoundsManager::waterWashSound2},
    {"waterWashSound3", &SoundsManager::waterWashSound3},
    {"poopSound", &SoundsManager::poopSound},
    {"babyHappySound2", &SoundsManager::babyHappySound2},
    {"fartSound", &SoundsManager::fartSound},
    {"babyCrySound", &SoundsManager::babyCrySound},
    {"bgSound", &SoundsManager::bgSound},
    {"milkpouringSound", &SoundsManager::milkpouringSound},
    {"milkpouringSound2", &SoundsManager::milkpouringSound2},
    {"gameOver", &SoundsManager::gameOver},
    {"footsSound", &SoundsManager::footsSound},
    {"ovenSound", &SoundsManager::ovenSound},
    {"cofeeMachinSound", &SoundsManager::cofeeMachinSound},
    {"wmSound", &SoundsManager::wmSound},
    {"toaster_start_sound", &SoundsManager::toaster_start_sound},
    {"toaster_stop_sound", &SoundsManager::toaster_stop_sound},
    {"bus_sound", &SoundsManager::bus_sound},
    {"fire_sound_1", &SoundsManager::fire_sound_1},
    {"fire_sound_2", &SoundsManager::fire_sound_2},
    {"fire_sound_3", &SoundsManager::fire_sound_3},
    {"brush_audioSource", &SoundsManager::brush_audioSource},
};

// Gives the manager its own object for each source, so that a failed check can name the source by
// its object. The two fields created at run time are filled by really playing a sound through
// each, since there is nothing to assign beforehand.
class HouseSounds : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        sounds = wm::GameObject::Create("Sounds")->AddComponent<SoundsManager>();
        for (const auto& [name, member] : kSources) {
            wm::GameObject* o = wm::GameObject::Create(name);
            auto* s = o->AddComponent<wm::AudioSource>();
            // Sources start silent, so whatever plays later was started by the test or by the
            // manager.
            s->playOnAwake = false;
            s->clip = Tone(name);
            // The table holds pointers to members, so the same entry that names the object also
            // selects the field to fill.
            sounds->*member = s;
        }
        // This has to follow the loop, as it works on the sources assigned there. The extra source
        // joins the list only afterwards and therefore gets its pause keeper by hand.
        sounds->SetupValidate();
        auto* extra = wm::GameObject::Create("Extra")->AddComponent<wm::AudioSource>();
        extra->clip = Tone("Extra");
        extra->gameObject()->AddComponent<AudioSourceHandlerAfterAd>();
        sounds->new_audio_sources.push_back(extra);
        wm::GameObject* baby = wm::GameObject::Create("Baby");
        baby->AddComponent<wm::AudioSource>();
        // Without this call and the next, mAudioSource and aSource would have no source, and All()
        // would hand null pointers to the loops that use it.
        sounds->PlayMSound(baby, Tone("crawl"), 1);
        sounds->PlaySoundAtpostion(wm::GameObject::Find("Sounds")->transform(), Tone("horn"), 1,
                                   true);
    }
    // Lists every source that the mute and stop rules cover: the table, the extra one and the two
    // made by playing. It reads the fields on each call, so it reflects their current values.
    std::vector<wm::AudioSource*> All() const {
        std::vector<wm::AudioSource*> all;
        for (const auto& [name, member] : kSources) all.push_back((sounds->*member).get());
        all.push_back(sounds->new_audio_sources[0].get());
        all.push_back(sounds->mAudioSource.get());
        all.push_back(sounds->aSource.get());
        return all;
    }
    // The cast drops a partial frame: 1.1 s becomes 70 frames, or about 1.094 s, so times passed
    // here should not sit right on a limit that a test needs to cross.
    static void Seconds(float s) { Frames(static_cast<int>(s / kStep), kStep); }
    SoundsManager* sounds = nullptr;
};

TEST_F(HouseSounds, MutedBothPauseAndPlayMuteEverySource) {
    for (bool pause : {true, false}) {
        SCOPED_TRACE(pause ? "PauseAllSounds" : "PlayAllSounds");
        // Clearing the flags in each round keeps the mutes set by PauseAllSounds from making the
        // PlayAllSounds round pass by itself.
        for (wm::AudioSource* s : All()) s->mute = false;
        sounds->isMuted = true;
        if (pause)
            sounds->PauseAllSounds();
        else
            sounds->PlayAllSounds();
        for (wm::AudioSource* s : All()) EXPECT_TRUE(s->mute) << s->gameObject()->name();
    }
}

// The house controller's sound button: off mutes, on must make every source heard again and
// put back what was playing, without waiting for the scene to load again.
TEST_F(HouseSounds, SwitchingTheSoundOffAndOnAgainLeavesNothingMuted) {
    sounds->bgSound->Play();
    sounds->wmSound->Play();
    Seconds(2);

    // The order matters: the setting is stored, the flag is derived from the stored value, and
    // SetValume then applies the flag to the sources.
    VariableConstants::SetSound(0);
    sounds->isMuted = VariableConstants::GetSoundValue() != 1;
    sounds->SetValume(sounds->isMuted);
    EXPECT_TRUE(sounds->bgSound->mute);
    // Switching the sound off only mutes the music. It keeps running, so switching on again has
    // something to make audible.
    EXPECT_TRUE(sounds->bgSound->isPlaying());

    VariableConstants::SetSound(1);
    sounds->isMuted = VariableConstants::GetSoundValue() != 1;
    sounds->SetValume(sounds->isMuted);
    for (wm::AudioSource* s : All()) {
        if (s != sounds->gameOver.get()) {
            EXPECT_FALSE(s->mute) << s->gameObject()->name();
        }
    }
    EXPECT_TRUE(sounds->bgSound->isPlaying());
    EXPECT_TRUE(sounds->wmSound->isPlaying());
    // The player-position source is set to the mute flag at its next play.
    sounds->PlaySoundAtPlayerPosition(Tone("pour"), 1, true);
    EXPECT_FALSE(sounds->gameOver->mute);
}

TEST_F(HouseSounds, PauseStopsWhatPlaysAndResumeGoesOnFromTheSamePlace) {
    sounds->bgSound->Play();
    Seconds(3);
    sounds->PauseAllSounds();
    EXPECT_FALSE(sounds->bgSound->isPlaying());
    EXPECT_TRUE(sounds->mAudioSource->mute);
    EXPECT_TRUE(sounds->aSource->mute);
    // These five seconds pass while everything is paused and must not count towards any playing
    // position.
    Seconds(5);
    sounds->PlayAllSounds();
    EXPECT_TRUE(sounds->bgSound->isPlaying());
    // The music ran for 192 frames of 1/64 s before the pause, which is exactly 3. A restart would
    // give 0, and a source that ran on would give 8.
    EXPECT_FLOAT_EQ(sounds->bgSound->time(), 3);
    // The cry was not playing when the pause came, so resuming must not start it.
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
    EXPECT_FALSE(sounds->mAudioSource->mute);
}

TEST_F(HouseSounds, TheClockTickWaitsForTheJingleToStop) {
    sounds->gameCompleteSound = Tone("jingle");
    sounds->clockTickSound = Tone("tick");
    // The jingle and the clock tick share the levelCompleteSound source, which is why one has to
    // wait for the other.
    sounds->PlayLevelCompleteSound();
    Seconds(1);
    sounds->PlayClockSound();
    // The clip is swapped at once, but with the source still busy the call neither starts it again
    // nor makes it loop.
    EXPECT_EQ(sounds->levelCompleteSound->clip, sounds->clockTickSound);
    EXPECT_FALSE(sounds->levelCompleteSound->loop);
    EXPECT_FLOAT_EQ(sounds->levelCompleteSound->time(), 1);  // not restarted

    // Stopping frees the source, so the same call now takes the other path and starts a looping
    // tick.
    sounds->StopClockSound();
    sounds->PlayClockSound();
    EXPECT_TRUE(sounds->levelCompleteSound->loop);
    EXPECT_TRUE(sounds->levelCompleteSound->isPlaying());
}

TEST_F(HouseSounds, TheLevelClockTicksInItsLastFifteenSeconds) {
    sounds->clockTickSound = Tone("tick");
    auto* timer = wm::GameObject::Create("Timer")->AddComponent<CountDownTimer>();
    // After the first wait about 1.1 s have passed and nearly 16 remain, so the clock is silent.
    // One second later fewer than 15 remain and the tick must be running.
    timer->StartTimer(17);
    Seconds(1.1f);
    EXPECT_FALSE(sounds->levelCompleteSound->isPlaying());
    Seconds(1);
    EXPECT_TRUE(sounds->levelCompleteSound->isPlaying());
    EXPECT_EQ(sounds->levelCompleteSound->clip, sounds->clockTickSound);
    EXPECT_TRUE(sounds->levelCompleteSound->loop);
}

TEST_F(HouseSounds, ClicksAndFiresPlayOnlyWhatTheyName) {
    sounds->gameOver->Stop();
    sounds->pickup_clip = Tone("pick");
    // With a null argument the pickup clip is used instead, and it goes out as a one-shot on the
    // gameOver source.
    sounds->PlayClickSound(nullptr);
    EXPECT_EQ(sounds->gameOver->oneShotCount(), 1);
    sounds->pickup_clip = nullptr;
    sounds->PlayClickSound(nullptr);  // neither clip: nothing happens
    EXPECT_EQ(sounds->gameOver->oneShotCount(), 1);

    struct Case {
        bool on;
        int id;
        const char* heard;  // null: none of the three fires plays
    };
    // Ids count from zero while the field names count from one, so id 2 means fire_sound_3. Ids 3
    // and -1 fall outside the range on either side and play nothing.
    const Case cases[] = {{true, 0, "fire_sound_1"},
                          {true, 2, "fire_sound_3"},
                          {true, 3, nullptr},
                          {true, -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // A fire left over from the case before would otherwise still be playing and spoil the
        // check that only the named one is heard.
        for (Source* f : {&sounds->fire_sound_1, &sounds->fire_sound_2, &sounds->fire_sound_3})
            (*f)->Stop();
        sounds->PlayFireSound(c.on, c.id);
        // The null test comes first because comparing a std::string with a null pointer is
        // undefined. It also makes the expected value false for all three fires in the
        // out-of-range cases.
        for (Source* f : {&sounds->fire_sound_1, &sounds->fire_sound_2, &sounds->fire_sound_3})
            EXPECT_EQ((*f)->isPlaying(), c.heard && (*f)->gameObject()->name() == c.heard);
    }
    sounds->PlayFireSound(true, 1);
    // Switching off uses the same id mapping, so id 1 must stop fire_sound_2, which the line above
    // started.
    sounds->PlayFireSound(false, 1);
    EXPECT_FALSE(sounds->fire_sound_2->isPlaying());
}

TEST_F(HouseSounds, StopAllLeavesTheMusicAndStopsThePlayerPositionSoundASecondLater) {
    // Everything is started first, so each silence found afterwards is the work of StopAllSounds
    // and not a source that was idle anyway.
    for (wm::AudioSource* s : All()) s->Play();
    sounds->StopAllSounds();
    // Three of these are left alone for good by the call. The fourth, gameOver, is still playing
    // only because its stop is delayed.
    for (Source* kept :
         {&sounds->bgSound, &sounds->waterWashSound3, &sounds->milkpouringSound, &sounds->gameOver})
        EXPECT_TRUE((*kept)->isPlaying()) << (*kept)->gameObject()->name();
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
    EXPECT_FALSE(sounds->fire_sound_3->isPlaying());
    EXPECT_FALSE(sounds->mAudioSource->isPlaying());
    // This is 57 frames, about 0.89 s, so the delayed stop is not yet due.
    Seconds(0.9f);
    EXPECT_TRUE(sounds->gameOver->isPlaying());
    // Another 12 frames bring the total to 69, about 1.08 s, just past the one-second delay. The
    // music must still be playing then, which shows that the delayed step stops only its own
    // source.
    Seconds(0.2f);
    EXPECT_FALSE(sounds->gameOver->isPlaying());
    EXPECT_TRUE(sounds->bgSound->isPlaying());
}

// The house scene's own sound player: every slot the house's objects play through is filled.
const std::vector<std::pair<const char*, SoundsManager::Clip SoundsManager::*>> kClips = {
    {"clockTickSound", &SoundsManager::clockTickSound},
    {"gameOverSound", &SoundsManager::gameOverSound},
    {"gameCompleteSound", &SoundsManager::gameCompleteSound},
    {"errorSound", &SoundsManager::errorSound},
    {"kid_hi_sound", &SoundsManager::kid_hi_sound},
    {"baby_cerilac_eating_sound", &SoundsManager::baby_cerilac_eating_sound},
    {"mom_eating_sound", &SoundsManager::mom_eating_sound},
    {"mom_after_poop_sound", &SoundsManager::mom_after_poop_sound},
    {"kid_thank_u_mom", &SoundsManager::kid_thank_u_mom},
    {"kid_bye_mom", &SoundsManager::kid_bye_mom},
    {"pickup_clip", &SoundsManager::pickup_clip},
    {"kid_standing_hi_mod", &SoundsManager::kid_standing_hi_mod},
    {"oven_end_sound", &SoundsManager::oven_end_sound},
    {"click_sound_1", &SoundsManager::click_sound_1},
    {"click_sound_2", &SoundsManager::click_sound_2},
    {"click_sound_3", &SoundsManager::click_sound_3},
    {"food_sound", &SoundsManager::food_sound},
    {"game_end_sound", &SoundsManager::game_end_sound},
    {"game_over_clip", &SoundsManager::game_over_clip},
    {"pee_clean_sound", &SoundsManager::pee_clean_sound},
    {"pee_sound", &SoundsManager::pee_sound},
    {"bus_horn_clip", &SoundsManager::bus_horn_clip},
    {"baby_pram_sound", &SoundsManager::baby_pram_sound},
    {"fire_estinguisher_sound", &SoundsManager::fire_estinguisher_sound},
    {"dish_put_sound", &SoundsManager::dish_put_sound},
    {"dish_wash_sound", &SoundsManager::dish_wash_sound},
    {"crySound", &SoundsManager::crySound},
    {"happySound", &SoundsManager::happySound},
    {"baby_crawling_sound", &SoundsManager::baby_crawling_sound},
    {"vitamin_drops_sound", &SoundsManager::vitamin_drops_sound},
    {"brushing_sound", &SoundsManager::brushing_sound},
    {"grain_pour_sound", &SoundsManager::grain_pour_sound},
    {"cribSound", &SoundsManager::cribSound},
};

// Uses the house scene's manager rather than one put together by hand, so these checks cover how
// the scene's fields are filled.
class SoundsInTheHouse : public wm::test::HouseSceneFixture {};

TEST_F(SoundsInTheHouse, EverySourceAndClipIsFilledAndEverySourceKeepsItsPlaceThroughAPause) {
    SoundsManager* sounds = SoundsManager::Instance();
    ASSERT_NE(sounds, nullptr);
    for (const auto& [name, member] : kSources) {
        // Wrapping the name in a string_view compares the characters. Comparing the two char
        // pointers directly would test addresses.
        if (std::string_view(name) == "footsSound") continue;  // the player's footsteps hand theirs over
        const Source& source = sounds->*member;
        ASSERT_TRUE(source) << name;
        EXPECT_NE(source->GetComponent<AudioSourceHandlerAfterAd>(), nullptr) << name << " has its pause keeper";
        // The gameOver source is handed a clip with each sound it plays, as in the click and pour
        // tests, so it may start without one of its own.
        if (std::string_view(name) != "gameOver") EXPECT_NE(source->clip, nullptr) << name;
    }
    for (const auto& [name, member] : kClips) EXPECT_NE(sounds->*member, nullptr) << name;
    EXPECT_GE(sounds->baby_phone_sounds.size(), 2u) << "the music level asks for all but the last song";
    EXPECT_GE(sounds->new_sounds.size(), 3u) << "the soaping loop and the powder";

    sounds->PlayBabyCrySound();
    Frames(32, kStep);
    // The position is read after 32 frames, about half a second into the cry, and before the
    // pause, so it can serve as the reference.
    const float heard = sounds->babyCrySound->time();
    sounds->PauseAllSounds();
    EXPECT_FALSE(sounds->babyCrySound->isPlaying());
    // The pause lasts a full second, far more than the 0.05 s tolerance below, so a cry that ran
    // on or started over would both miss the expected position.
    Frames(64, kStep);
    sounds->PlayAllSounds();
    EXPECT_TRUE(sounds->babyCrySound->isPlaying());
    EXPECT_NEAR(sounds->babyCrySound->time(), heard, 0.05f) << "the cry goes on where the pause found it";
}

}  // namespace
