// Every chapter's sound singleton answers the shared face of its base the same way: the sound
// setting mutes, a pause silences and a resume brings back what played, a stop ends the
// chapter's voices at once and the player's source a second later, a clip plays at the player;
// the base's names reach each chapter's own operations.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "chapters/hospital/SoundManager_Hospital.h"
#include "chapters/night/SoundManager_Main.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/AudioSourceHandlerAfterAd.h"
#include "core/SoundsManager.h"
#include "engine/core/GameObject.h"
#include "lowmem/SoundsManagerLED.h"
#include "support/PrefsFixture.h"

namespace {

constexpr float kStep = 1.0f / 64;

std::shared_ptr<const wm::AudioClip> Tone(const char* name) {
    return std::make_shared<wm::AudioClip>(name, 100, std::vector<float>(6000, 0.1f));
}

wm::AudioSource* MakeSource(const char* name) {
    wm::GameObject* o = wm::GameObject::Create(name);
    auto* s = o->AddComponent<wm::AudioSource>();
    s->playOnAwake = false;
    s->clip = Tone(name);
    o->AddComponent<AudioSourceHandlerAfterAd>();
    return s;
}

// One chapter's singleton on its object, and the sources that show what it did.
struct Chapter {
    wm::Component* component = nullptr;
    ChapterSounds* sounds = nullptr;
    wm::AudioSource* held = nullptr;    // paused by a pause, back after a resume
    wm::AudioSource* voice = nullptr;   // ended at once by a stop
    wm::AudioSource* player = nullptr;  // the player-position source
    float resumeAfter = 0;              // how long the resume waits
};

template <class T>
T* Make() {
    return wm::GameObject::Create("Sounds")->AddComponent<T>();
}

template <class T>
Chapter Slotted(float resumeAfter) {
    T* t = Make<T>();
    for (const char* name : {"music", "slot1", "baby", "player", "clock"}) t->sound_AS.push_back(MakeSource(name));
    return {t, t, t->sound_AS[0].get(), t->sound_AS[2].get(), t->sound_AS[3].get(), resumeAfter};
}

struct Case {
    const char* chapter;
    std::function<Chapter()> make;
};

const Case kChapters[] = {
    {"house",
     [] {
         auto* t = Make<SoundsManager>();
         t->bgSound = MakeSource("music");
         t->babyCrySound = MakeSource("baby");
         t->gameOver = MakeSource("player");
         return Chapter{t, t, t->bgSound.get(), t->babyCrySound.get(), t->gameOver.get(), 0};
     }},
    {"low-memory house",
     [] {
         auto* t = Make<led::SoundsManagerLED>();
         t->waterWashSound2 = MakeSource("water");
         t->babyCrySound = MakeSource("baby");
         t->gameOver = MakeSource("player");
         return Chapter{t, t, t->waterWashSound2.get(), t->babyCrySound.get(), t->gameOver.get(), 0};
     }},
    {"hospital", [] { return Slotted<SoundManager_Hospital>(0.5f); }},
    {"shopping", [] { return Slotted<SoundManager_Shoping>(1); }},
    {"night", [] { return Slotted<SoundManager_Main>(1); }},
    {"puppy",
     [] {
         auto* t = Make<SoundsManager_Puppy>();
         t->bgSound = MakeSource("music");
         t->levelCompleteSound = MakeSource("jingle");
         t->gameOver = MakeSource("player");
         return Chapter{t, t, t->bgSound.get(), t->levelCompleteSound.get(), t->gameOver.get(), 0};
     }},
};

bool Heard(const wm::AudioSource* s) { return s->isPlaying() && !s->mute; }

class EveryChaptersSounds : public wm::test::PrefsFixture {
protected:
    static void Seconds(float s) { Frames(static_cast<int>(s / kStep), kStep); }
    // Runs `check` on each chapter's singleton, made afresh, then clears it and its delayed calls.
    static void ForEachChapter(std::span<const Case> cases, const std::function<void(const Chapter&)>& check) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.chapter);
            const Chapter ch = c.make();
            check(ch);
            wm::Destroy(ch.component->gameObject());
            Seconds(2);
        }
    }
};

TEST_F(EveryChaptersSounds, PauseSilencesAndResumeBringsBackWhatPlayed) {
    ForEachChapter(kChapters, [](const Chapter& ch) {
        ch.held->Play();
        Seconds(1);
        ch.sounds->PauseSounds();
        EXPECT_FALSE(Heard(ch.held));
        Seconds(2);
        ch.sounds->ResumeSounds();
        Seconds(ch.resumeAfter + kStep);
        EXPECT_TRUE(Heard(ch.held));
    });
}

TEST_F(EveryChaptersSounds, TheSoundSettingMutesWhatPlaysAndStaysOnThroughAResume) {
    ForEachChapter(kChapters, [](const Chapter& ch) {
        ch.held->Play();
        ch.sounds->ApplySoundSetting(true);
        EXPECT_TRUE(ch.sounds->Muted());
        EXPECT_TRUE(ch.held->mute);
        ch.sounds->ResumeSounds();
        Seconds(ch.resumeAfter + kStep);
        EXPECT_TRUE(ch.held->mute) << "a resume while the sound is off stays muted";
    });
}

TEST_F(EveryChaptersSounds, StopEndsTheVoicesAtOnceAndThePlayersSourceASecondLater) {
    ForEachChapter(kChapters, [](const Chapter& ch) {
        ch.voice->Play();
        ch.sounds->PlayAtPlayer(Tone("click"), 1);
        EXPECT_TRUE(ch.player->isPlaying()) << "the clip plays over the player's source";
        ch.sounds->StopSounds();
        EXPECT_FALSE(ch.voice->isPlaying());
        EXPECT_TRUE(ch.player->isPlaying()) << "a click at the player is let finish for a moment";
        Seconds(2);
        EXPECT_FALSE(ch.player->isPlaying());
    });
}

// The base's names are callable on every chapter's singleton, reaching its own operations.
TEST_F(EveryChaptersSounds, TheSharedNamesAreCalledByNameOnEveryChapter) {
    ForEachChapter(kChapters, [](const Chapter& ch) {
        ch.held->Play();
        EXPECT_TRUE(ch.component->CallByName("PauseAllSounds", {}));
        EXPECT_FALSE(Heard(ch.held));
        EXPECT_TRUE(ch.component->CallByName("PlayAllSounds", {}));
        Seconds(ch.resumeAfter + kStep);
        EXPECT_TRUE(Heard(ch.held));
        EXPECT_TRUE(ch.component->CallByName("SetValume", 1));
        EXPECT_TRUE(ch.component->CallByName("StopAllSounds", {}));
    });
}

// The slot-shaped chapters: a pause holds every slot but the player's at once and ends the
// player's click 1.5 s later; the resume waits the chapter's own time and brings back only
// what was playing.
TEST_F(EveryChaptersSounds, TheSlottedChaptersResumeAfterTheirOwnWaitAndLetThePlayersClickFinish) {
    const Case slotted[] = {{"hospital", [] { return Slotted<SoundManager_Hospital>(0.5f); }},
                            {"shopping", [] { return Slotted<SoundManager_Shoping>(1); }},
                            {"night", [] { return Slotted<SoundManager_Main>(1); }}};
    ForEachChapter(slotted, [](const Chapter& ch) {
        ch.held->Play();
        ch.sounds->PlayAtPlayer(Tone("click"), 1);
        ch.sounds->PauseSounds();
        EXPECT_FALSE(ch.held->isPlaying());
        EXPECT_TRUE(ch.player->isPlaying());
        Seconds(1.4f);
        EXPECT_TRUE(ch.player->isPlaying());
        Seconds(0.2f);
        EXPECT_FALSE(ch.player->isPlaying());
        ch.sounds->ResumeSounds();
        Seconds(ch.resumeAfter - 0.1f);
        EXPECT_FALSE(ch.held->isPlaying()) << "the resume waits";
        Seconds(0.2f);
        EXPECT_TRUE(ch.held->isPlaying());
        EXPECT_FALSE(ch.voice->isPlaying()) << "a slot silent at the pause stays silent";
    });
}

}  // namespace
