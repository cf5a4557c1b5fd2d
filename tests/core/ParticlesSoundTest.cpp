// Sounds of newborn particles: each one heard after the time sound takes to reach the player,
// 0.05 s after the one before, cutting it; nothing without a particle system to listen to.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/ParticlesSoundSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "support/PrefsFixture.h"

namespace {

// A power of two, so frame * kStep is exact in a float and adds no rounding error to the measured
// times.
constexpr float kStep = 1.0f / 64;

class ParticleSounds : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::GameObject* player = wm::GameObject::Create("FPS Player");
        player->SetTag("Player");
        player->AddComponent<wm::AudioListener>();
    }
    // An effect 34.3 m from the player: sound takes 0.1 s to arrive.
    ParticlesSoundSystem* Effect(bool withParticles) {
        wm::GameObject* o = wm::GameObject::Create("Sparks");
        // At 343 m/s, 34.3 m takes 0.1 s.
        o->transform()->SetPosition({34.3f, 0, 0});
        if (withParticles) {
            particles = o->AddComponent<wm::ParticleSystem>();
            // With no play on awake and a rate of zero, particles are born only when a test calls
            // Emit.
            particles->main.playOnAwake = false;
            particles->emission.rateOverTime = 0;
        }
        auto* source = o->AddComponent<wm::AudioSource>();
        source->playOnAwake = false;
        auto* sounds = o->AddComponent<ParticlesSoundSystem>();
        sounds->isPlayBornSound = true;
        sounds->sound = source;
        sounds->BornSounds = {
            std::make_shared<wm::AudioClip>("crackle", 100, std::vector<float>(100, 0.1f))};
        // One frame lets the components start before the test emits, and lets a missing particle
        // system be reported.
        Frames(1, kStep);
        return sounds;
    }
    // The crackles heard this frame, by voice.
    static std::set<uint64_t> Heard() {
        std::set<uint64_t> ids;
        for (const wm::Voice& v :
             dynamic_cast<wm::SilentAudioDevice&>(wm::Audio::device()).voices())
            if (v.clip && v.clip->name() == "crackle") ids.insert(v.id);
        return ids;
    }
    wm::ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSounds, ABurstOfFiveIsHeardFiveTimesAfterTheSoundHasTravelled) {
    Effect(true);
    particles->Emit(5);
    std::set<uint64_t> voices;
    float firstHeard = -1;
    // The fifth crackle is due at 0.1 + 4 * 0.05 = 0.3 s, so 40 frames leave ample room.
    for (int frame = 1; frame <= 40; ++frame) {  // 0.625 s
        Frames(1, kStep);
        const std::set<uint64_t> now = Heard();
        EXPECT_LE(now.size(), 1u) << "each crackle cuts the one before";
        if (!now.empty() && firstHeard < 0) firstHeard = frame * kStep;
        // A crackle heard over several frames keeps its id and counts once, so the set's size is
        // the number of plays.
        voices.insert(now.begin(), now.end());
    }
    EXPECT_NEAR(firstHeard, 0.1f, 2 * kStep);
    EXPECT_EQ(voices.size(), 5u);
}

TEST_F(ParticleSounds, NoParticleSystemIsReportedAndPlaysNothing) {
    Effect(false);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Missing ParticleSystem!"), std::string::npos);
    // Thirty frames are about 0.47 s, well past the 0.1 s of travel, so a sound that was merely
    // late would show up.
    Frames(30, kStep);
    EXPECT_TRUE(Heard().empty());
}

}  // namespace
