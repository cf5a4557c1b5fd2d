// The night's sound singleton: its household sounds on their slots, the brushing loop on the
// player's source, the reset after an ad, and the hub's sound button taking effect at once.

#include <functional>
#include <memory>
#include <vector>

#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/AudioSourceHandlerAfterAd.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

using SM = SoundManager_Main;

// Each call builds a new clip, so two tones are different objects even under one name, and the
// clip checks below can tell a slot's own clip from one out of soundClips.
std::shared_ptr<const AudioClip> Tone(const char* name) {
    return std::make_shared<AudioClip>(name, 100, std::vector<float>(6000, 0.1f));
}

class NightSounds : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        sounds = GameObject::Create("Sounds")->AddComponent<SM>();
        // The slots are pushed in order, because the slot constants such as SM::PLAYER are used as
        // plain indices into sound_AS; eleven sources fill indices 0 to 10.
        for (int i = 0; i < 11; ++i) {
            auto* source = GameObject::Create("slot" + std::to_string(i))->AddComponent<AudioSource>();
            // With play-on-awake off, a playing slot means that a test or the sound singleton
            // started it.
            source->playOnAwake = false;
            source->clip = Tone("own");
            source->gameObject()->AddComponent<AudioSourceHandlerAfterAd>();
            sounds->sound_AS.push_back(source);
        }
        // Sound constants such as SM::TOOTH_BRUSH index this list in the same way, so position i
        // has to hold clip i.
        for (int i = 0; i < 25; ++i) sounds->soundClips.push_back(Tone(("clip" + std::to_string(i)).c_str()));
    }
    AudioSource* Slot(size_t i) const { return sounds->sound_AS[i].get(); }
    SM* sounds = nullptr;
};

TEST_F(NightSounds, EachHouseholdSoundPlaysOnItsSlot) {
    struct Case {
        const char* what;
        std::function<void(SM&)> play, stop;
        size_t slot;
    };
    // The tooth brush has no slot of its own: it plays on the player's source, which the milk and
    // the click sound also touch.
    const Case cases[] = {
        {"fart", [](SM& s) { s.PlayFartSound(); }, [](SM& s) { s.StopFartSound(); }, SM::FART},
        {"poop", [](SM& s) { s.PlayPoopSound(); }, [](SM& s) { s.StopPoopSound(); }, SM::POOP},
        {"tooth brush", [](SM& s) { s.PlayToothBrushSound(); }, [](SM& s) { s.StopToothBrushSound(); }, SM::PLAYER},
    };
    for (const Case& c : cases) {
        // One manager serves all the cases, so each case stops what it started before the next one
        // plays.
        c.play(*sounds);
        EXPECT_TRUE(Slot(c.slot)->isPlaying()) << c.what;
        c.stop(*sounds);
        EXPECT_FALSE(Slot(c.slot)->isPlaying()) << c.what;
    }
    sounds->StartFlushSound();
    EXPECT_TRUE(Slot(SM::FLUSH)->isPlaying());
    sounds->PlayWaterWashSound(1);  // the hose's slot
    EXPECT_TRUE(Slot(SM::HOSE)->isPlaying());
    // The argument 1 sends the wash sound to the hose's slot, and the ordinary wash slot has to
    // stay silent.
    EXPECT_FALSE(Slot(SM::WASH)->isPlaying());
}

TEST_F(NightSounds, AClickDuringTheBrushingIsAOneShotOverIt) {
    sounds->PlayToothBrushSound();
    // Brushing swaps its own clip onto the player's source, replacing the "own" clip given in
    // SetUp.
    EXPECT_EQ(Slot(SM::PLAYER)->clip, sounds->soundClips[SM::TOOTH_BRUSH]);
    EXPECT_FLOAT_EQ(Slot(SM::PLAYER)->volume, 0.9f);
    sounds->PlayClickSound2();
    EXPECT_TRUE(Slot(SM::PLAYER)->isPlaying());
    // The click must not put its clip on the source, or the brushing loop would be lost under it.
    EXPECT_EQ(Slot(SM::PLAYER)->clip, sounds->soundClips[SM::TOOTH_BRUSH]);
    // The milk's stop ends the player's source only while it has a clip.
    Slot(SM::PLAYER)->clip = nullptr;
    // With no clip the milk's stop leaves the source running, while the brushing's stop, two lines
    // on, ends it regardless.
    sounds->StopMilkPouringSound();
    EXPECT_TRUE(Slot(SM::PLAYER)->isPlaying());
    sounds->StopToothBrushSound();
    EXPECT_FALSE(Slot(SM::PLAYER)->isPlaying());
}

TEST_F(NightSounds, TheResetAfterAnAdLeavesTheBabysCryAlone) {
    Slot(SM::BABY)->Play();
    Slot(SM::BG)->Play();
    sounds->ResetSoundsAfterAd();
    EXPECT_TRUE(Slot(SM::BABY)->isPlaying());
    EXPECT_TRUE(Slot(SM::BG)->gameObject()->activeSelf());
}

TEST_F(NightSounds, TheHubsSoundButtonMutesAndUnmutesAtOnce) {
    auto* hub = GameObject::Create("hub")->AddComponent<NC_DialogUtils>();
    // The button toggles, so the expectations below hold only from an unmuted start.
    ASSERT_FALSE(sounds->isMuted);
    hub->OnButtonHomeSound();
    EXPECT_TRUE(sounds->isMuted);
    for (auto& source : sounds->sound_AS) EXPECT_TRUE(source->mute);
    // The stored value is the reverse of the mute flag: 0 while muted, 1 while sound is on.
    EXPECT_EQ(VariableConstants::GetSoundValue(), 0);
    hub->OnButtonHomeSound();
    EXPECT_FALSE(sounds->isMuted);
    EXPECT_EQ(VariableConstants::GetSoundValue(), 1);
}

}  // namespace
}  // namespace wm::test
