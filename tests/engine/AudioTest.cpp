/*
 * Drives the audio model frame by frame with a fixed step and checks what reaches the output
 * device. The Sound tests start sources, run frames and read the voices the silent device was
 * handed: their clip, gains, position and epoch. The Mixing tests skip the engine, hand such
 * voices straight to a VoiceMixer and compare the 16-bit samples it renders. A change to a source
 * or listener shows in the voices after the next frame, so the tests run at least one before they
 * look. The last tests open a real output device through SDL's dummy driver, or fail to open one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>

#include <SDL.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/MixerLibrary.h"
#include "engine/audio/PlaceholderClips.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/VoiceMixer.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

using ::testing::HasSubstr;

constexpr float kStep = 1.0f / 64;  // exact in binary, so play positions compare exactly

// Fixture for tests that need the whole engine. It sets up one listener at the start, since
// without an enabled one each gain comes out as zero.
class Sound : public EngineFixture {
protected:
    // The base set-up runs first, because the listener is an object in the world which that call
    // prepares. This also makes `ears` the first listener created, which the test on several
    // listeners relies on.
    void SetUp() override {
        EngineFixture::SetUp();
        ears = GameObject::Create("Ears")->AddComponent<AudioListener>();
    }
    // Builds a source on an object of its own but does not start it, so a test can still set its
    // fields before Play. The clip is looked up by name, and a misspelt name would leave it null.
    static AudioSource* Source(const std::string& name, const char* clip, glm::vec3 at = glm::vec3(0)) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = AudioClip::Find(clip);
        return s;
    }
    static void Run(int frames) { Frames(frames, kStep); }
    // The cast is to a reference, so it throws std::bad_cast if another kind of device is open.
    // Call it, and VoiceOf, just while the silent device is in place.
    static const std::vector<Voice>& Heard() { return dynamic_cast<SilentAudioDevice&>(Audio::device()).voices(); }
    // Matches by clip, not by source: two sources that play the same clip cannot be told apart,
    // and the first voice in the list wins. Null means the device was given no voice with that
    // clip. The pointer leads into the device's own list, so fetch it again after each Run instead
    // of keeping it.
    static const Voice* VoiceOf(const AudioSource* s) {
        for (const Voice& v : Heard())
            if (v.clip == s->clip) return &v;
        return nullptr;
    }
    AudioListener* ears = nullptr;
};

TEST_F(Sound, PauseKeepsThePlayPositionAndUnPauseGoesOnFromIt) {
    AudioSource* music = Source("Radio", "music");
    music->Play();
    Run(32);
    EXPECT_FLOAT_EQ(music->time(), 0.5f);
    ASSERT_NE(VoiceOf(music), nullptr);
    // Copied out as a number, since the voice it is read from leaves the list during the pause.
    // The device takes a changed epoch as an order to jump, so an equal one after UnPause proves a
    // seamless resume.
    const uint32_t epoch = VoiceOf(music)->epoch;

    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(music->isPaused());
    Run(64);
    EXPECT_FLOAT_EQ(music->time(), 0.5f) << "a paused source holds its position";
    EXPECT_EQ(VoiceOf(music), nullptr) << "and is not heard";

    music->UnPause();
    Run(16);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->time(), 0.75f);
    ASSERT_NE(VoiceOf(music), nullptr);
    EXPECT_EQ(VoiceOf(music)->epoch, epoch) << "the device goes on from where it was, not from a jump";
    EXPECT_DOUBLE_EQ(VoiceOf(music)->position, 0.75);

    // At time scale 0 game time stands still, yet 16 frames of 1/64 s must still add 0.25 s to the
    // 0.75 s reached above.
    Time::SetTimeScale(0);
    Run(16);
    EXPECT_FLOAT_EQ(music->time(), 1.0f) << "sound runs on real time, also while the game is paused";
}

// Timeline: 16 frames bring both sources to 0.25 s. During the pause 32 frames pass, which take
// the menu to 0.75 s and leave the scene at 0.25 s. The last 16 add 0.25 s to each.
TEST_F(Sound, ListenerPauseHoldsEverySourceButThoseThatIgnoreIt) {
    AudioSource* scene = Source("Kitchen", "music");
    AudioSource* menu = Source("Menu", "crib");
    menu->ignoreListenerPause = true;
    scene->Play();
    menu->Play();
    Run(16);
    AudioListener::SetPause(true);
    // Started after the pause has begun, so it must be queued and not dropped. Its count stays at
    // 1 for all 32 frames and falls to 0 once the pause is lifted and the short clip has run.
    scene->PlayOneShot(AudioClip::Find("click"));
    Run(32);
    EXPECT_FLOAT_EQ(scene->time(), 0.25f);
    EXPECT_TRUE(scene->isPlaying()) << "held by the listener, not paused by the game";
    EXPECT_FALSE(scene->isPaused());
    EXPECT_EQ(scene->oneShotCount(), 1) << "a one-shot started during the pause waits";
    EXPECT_FLOAT_EQ(menu->time(), 0.75f);
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Heard()[0].clip, menu->clip) << "only what ignores the pause is heard";

    AudioListener::SetPause(false);
    Run(16);
    EXPECT_FLOAT_EQ(scene->time(), 0.5f);
    EXPECT_FLOAT_EQ(menu->time(), 1.0f);
    EXPECT_EQ(scene->oneShotCount(), 0) << "the click has played out";
}

TEST_F(Sound, ClipsEndOrLoopAndPlayRestartsWhileSetTimeSeeks) {
    AudioSource* click = Source("Button", "click");
    const float clickLength = click->clip->length();
    // Three steps are 0.046875 s. The checks below need a clip that is still going after two
    // frames and over after the third, so a longer one would make them fail for the wrong reason.
    ASSERT_LT(clickLength, 3 * kStep);
    click->Play();
    Run(2);
    EXPECT_TRUE(click->isPlaying());
    Run(1);
    EXPECT_FALSE(click->isPlaying()) << "a clip that does not loop ends";
    EXPECT_FLOAT_EQ(click->time(), 0);

    AudioSource* tick = Source("Clock", "tick");
    tick->loop = true;
    tick->Play();
    Run(3);
    EXPECT_TRUE(tick->isPlaying());
    // The loop carries the overshoot into the next round: the position is the time run modulo the
    // clip's length, not zero at each wrap. The tolerance covers the rounding of that remainder.
    EXPECT_NEAR(tick->time(), std::fmod(3 * kStep, tick->clip->length()), 1e-6);

    AudioSource* music = Source("Radio", "music");
    music->Play();
    Run(8);
    const uint32_t epoch = VoiceOf(music)->epoch;
    // A seek while playing: 8 frames had led to 0.125 s, the position becomes 2 s, and 16 more
    // frames make it 2.25 s. The changed epoch is how the device learns that the new position is
    // not just the old one moved on.
    music->SetTime(2.0f);
    Run(16);
    EXPECT_FLOAT_EQ(music->time(), 2.25f);
    EXPECT_NE(VoiceOf(music)->epoch, epoch) << "a seek tells the device to jump";
    music->Play();
    EXPECT_FLOAT_EQ(music->time(), 0) << "Play starts over";
    music->Stop();
    music->SetTime(1.5f);  // how a pause keeper resumes: the position it kept, then Play
    music->Play();
    Run(16);
    EXPECT_FLOAT_EQ(music->time(), 1.75f) << "a position set while stopped is where Play starts";
    // The position set while stopped counts for one start. This second Play finds the source
    // already playing and goes back to zero, not to 1.5 s.
    music->Play();
    EXPECT_FLOAT_EQ(music->time(), 0);
    music->PlayOneShot(AudioClip::Find("pop"));
    // Stop ends the one-shots along with the main clip. The voice list is checked a frame later,
    // since it is refreshed as frames run.
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(music->oneShotCount(), 0);
    Run(1);
    EXPECT_EQ(VoiceOf(music), nullptr);
}

TEST_F(Sound, PlayDelayedStartsOnceTheDelayHasRunWithTheRestOfThatFrame) {
    AudioSource* s = Source("Bell", "music");
    // A waiting source already counts as playing, though its time stays at 0 and it has no voice.
    // The delay of 0.1 s ends inside the seventh frame, and the 0.009375 s left of that frame are
    // played at once, so the start does not slip to a frame boundary.
    s->PlayDelayed(0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->isDelayed());
    Run(6);  // 0.09375 s
    EXPECT_FLOAT_EQ(s->time(), 0);
    EXPECT_EQ(VoiceOf(s), nullptr);
    Run(1);  // 0.109375 s
    EXPECT_FALSE(s->isDelayed());
    EXPECT_NEAR(s->time(), 0.109375 - 0.1, 1e-6);
    EXPECT_NE(VoiceOf(s), nullptr);
}

TEST_F(Sound, LoudnessFallsOffWithDistanceFromTheListenerAndPansToTheSide) {
    struct Case {
        AudioRolloffMode mode;
        float blend;
        glm::vec3 at;
        float minDistance, maxDistance;
        float left, right;
    };
    const auto Log = AudioRolloffMode::Logarithmic, Lin = AudioRolloffMode::Linear;
    // The logarithmic gain is minDistance / distance, with the distance held between the two
    // limits: 1/10 = 0.1, 2/10 = 0.2, and at 1000 m still 1/500 = 0.002. The linear one is (max -
    // distance) / (max - min): (11 - 6) / 10 = 0.5, and 0 beyond the maximum. The blend mixes this
    // with full loudness: 0.5 * 1 + 0.5 * 0.1 = 0.55. A source straight to one side reaches that
    // ear alone.
    const Case cases[] = {
        {Log, 1, {0, 0, 10}, 1, 500, 0.1f, 0.1f},       {Log, 1, {0, 0, 0.5f}, 1, 500, 1, 1},
        {Log, 1, {0, 0, 1000}, 1, 500, 0.002f, 0.002f}, {Log, 1, {0, 0, 10}, 2, 500, 0.2f, 0.2f},
        {Lin, 1, {0, 0, 6}, 1, 11, 0.5f, 0.5f},         {Lin, 1, {0, 0, 20}, 1, 11, 0, 0},
        {Log, 0, {0, 0, 10}, 1, 500, 1, 1},             {Log, 0.5f, {0, 0, 10}, 1, 500, 0.55f, 0.55f},
        {Log, 1, {4, 0, 0}, 1, 500, 0, 0.25f},          {Log, 1, {-4, 0, 0}, 1, 500, 0.25f, 0},
    };
    for (const Case& c : cases) {
        AudioSource* s = Source("Far", "music", c.at);
        s->spatialBlend = c.blend;
        s->rolloffMode = c.mode;
        s->minDistance = c.minDistance;
        s->maxDistance = c.maxDistance;
        s->Play();
        Run(1);
        ASSERT_NE(VoiceOf(s), nullptr);
        EXPECT_NEAR(VoiceOf(s)->gainLeft, c.left, 1e-5) << c.at.x << "," << c.at.z << " blend " << c.blend;
        EXPECT_NEAR(VoiceOf(s)->gainRight, c.right, 1e-5) << c.at.x << "," << c.at.z << " blend " << c.blend;
        // Each case plays the same clip and VoiceOf matches by clip, so a source left alive would
        // be found in place of the next one. The removal has to be immediate, before the next case
        // runs its frame.
        DestroyImmediate(s->gameObject());
    }

    AudioSource* s = Source("Near", "music");
    s->Play();
    s->volume = 0.5f;
    // The source's volume and the listener's multiply: 0.5 * 0.5 = 0.25 in each ear.
    AudioListener::SetVolume(0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(VoiceOf(s)->gainLeft, 0.25f);
    s->mute = true;
    Run(1);
    EXPECT_FLOAT_EQ(VoiceOf(s)->gainLeft, 0) << "a muted source is silent";
    EXPECT_FLOAT_EQ(s->time(), 2 * kStep) << "but keeps playing";
    // The listener goes off in the same frame in which the mute is lifted, so the zero that
    // follows can come from the missing listener alone.
    ears->SetEnabled(false);
    s->mute = false;
    Run(1);
    EXPECT_FLOAT_EQ(VoiceOf(s)->gainLeft, 0) << "nobody hears without a listener";
}

// Each frame hears from where the listener stands then: a move or turn of it or of a parent
// between two frames is heard in the second.
TEST_F(Sound, TheListenerHearsFromWhereItStandsAsItOrAParentMoves) {
    struct Step {
        const char* what;
        std::function<void(Transform* listener, Transform* parent)> change;
        float left, right;
    };
    // The steps build on one another, so their order matters. The source stays at x = 4 and the
    // gain is 1 / distance. With the parent at 8 the source lies 4 m to the left: 0.25. A local -6
    // puts the listener at 8 - 6 = 2, with the source 2 m to the right: 0.5. Leaving the parent
    // with `false` keeps the local position, so the listener lands at -6, 10 m away: 0.1.
    const Step steps[] = {
        {"at the start", [](Transform*, Transform*) {}, 0, 0.25f},
        {"the parent turned round", [](Transform*, Transform* p) { p->SetEulerAngles({0, 180, 0}); }, 0.25f, 0},
        {"the parent turned back", [](Transform*, Transform* p) { p->SetEulerAngles({0, 0, 0}); }, 0, 0.25f},
        {"the parent moved past the source", [](Transform*, Transform* p) { p->SetPosition({8, 0, 0}); }, 0.25f, 0},
        {"the listener stepped closer", [](Transform* l, Transform*) { l->SetLocalPosition({-6, 0, 0}); }, 0, 0.5f},
        {"the listener left its parent", [](Transform* l, Transform*) { l->SetParent(nullptr, false); }, 0, 0.1f},
    };
    Transform* parent = GameObject::Create("Head")->transform();
    ears->transform()->SetParent(parent);
    AudioSource* s = Source("Radio", "music", {4, 0, 0});
    s->spatialBlend = 1;
    s->loop = true;
    s->Play();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(ears->transform(), parent);
        Run(1);
        ASSERT_NE(VoiceOf(s), nullptr);
        EXPECT_NEAR(VoiceOf(s)->gainLeft, step.left, 1e-5);
        EXPECT_NEAR(VoiceOf(s)->gainRight, step.right, 1e-5);
    }
}

TEST_F(Sound, TheFirstListenerThatCanHearHearsAndMoreThanOneIsWarnedOfOnce) {
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so it must be taken out again before the
    // test returns; a later message would otherwise write into a dead object.
    Log::SetSink([&](Log::Level, std::string_view m) { warnings.emplace_back(m); });
    AudioSource* s = Source("Tap", "water");
    s->spatialBlend = 1;
    s->Play();
    auto* left = GameObject::Create("Left")->AddComponent<AudioListener>();
    left->transform()->SetPosition({-4, 0, 0});
    auto* hidden = GameObject::Create("Hidden")->AddComponent<AudioListener>();
    hidden->gameObject()->SetActive(false);
    // Of the three listeners just `left` can hear now, so no warning is due. It stands at x = -4
    // with the source at the origin, 4 m to its right, hence 1/4 in the right ear.
    ears->SetEnabled(false);
    Run(1);
    EXPECT_EQ(AudioListener::Active(), left) << "a disabled one and one on a hidden object do not hear";
    ASSERT_NE(VoiceOf(s), nullptr);
    EXPECT_NEAR(VoiceOf(s)->gainRight, 0.25f, 1e-5) << "heard from where that listener stands";
    EXPECT_TRUE(warnings.empty());

    // Now `ears` and `left` both count, which raises the warning, and `ears` takes over as the
    // earlier one. Showing the hidden listener makes three, but the same warning is not given
    // twice.
    ears->SetEnabled(true);
    Run(2);
    EXPECT_EQ(AudioListener::Active(), ears);
    hidden->gameObject()->SetActive(true);
    Run(2);
    ASSERT_EQ(warnings.size(), 1u) << "the warning comes once, not every frame";
    EXPECT_THAT(warnings[0], HasSubstr("There are 2 audio listeners"));

    // Reset makes the log forget that it has given the warning, so the next frame may give it
    // again with the new count. The sink stays in place, as the two later messages still reach the
    // vector. With `left` destroyed the count falls from 3 to 2.
    Log::Reset();
    Run(1);
    DestroyImmediate(left->gameObject());
    Log::Reset();
    Run(1);
    Log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings[1], HasSubstr("There are 3 audio listeners")) << "each time it counts them anew";
    EXPECT_THAT(warnings[2], HasSubstr("There are 2 audio listeners"));
}

TEST_F(Sound, ClipAtAPointPlaysFromATemporarySourceThatGoesAwayWhenDone) {
    ears->transform()->SetPosition({0, 0, -2});
    AudioSource* s = AudioSource::PlayClipAtPoint(AudioClip::Find("pop"), {0, 0, 2}, 0.8f);
    ASSERT_NE(s, nullptr);
    // The source is destroyed during the test, so a raw pointer would dangle. The Ref compares
    // equal to null once its object is gone, which makes it fit to ask after the end.
    Ref<GameObject> shot(s->gameObject());
    EXPECT_EQ(shot->transform()->position(), glm::vec3(0, 0, 2));
    Run(1);
    ASSERT_NE(VoiceOf(s), nullptr);
    EXPECT_NEAR(VoiceOf(s)->gainLeft, 0.8f / 4, 1e-5) << "placed fully in the world: a quarter at 4 m";
    // Rounded up, because a clip that ends inside a frame needs that whole frame. The extra frame
    // in the Run below leaves time for the object to be removed after the sound is over.
    const int frames = static_cast<int>(std::ceil(s->clip->length() / kStep));
    Run(frames + 1);
    EXPECT_EQ(shot, nullptr);

    AudioSource* stopped = AudioSource::PlayClipAtPoint(AudioClip::Find("pop"), {0, 0, 2});
    Ref<GameObject> early(stopped->gameObject());
    stopped->Stop();
    Run(2);
    EXPECT_EQ(early, nullptr) << "one stopped before its end goes too";
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0}), nullptr);
}

TEST_F(Sound, SourcesPlayWhenEnabledAndStopWhenDisabled) {
    // Tap leaves out playOnAwake and so shows the default, which is to play as soon as it is
    // loaded. Quiet switches it off and must wait for Play.
    const Json scene = ObjectSerializer::Parse(R"([
        {"name": "Tap", "components": [{"type": "AudioSource", "fields": {"clip": "water", "loop": true}}]},
        {"name": "Quiet", "components": [{"type": "AudioSource", "fields": {"clip": "water", "playOnAwake": false}}]}])",
                                               "test.json");
    auto made = ObjectSerializer::Load(scene, nullptr, World::activeScene(), "test.json");
    auto* tap = made[0]->GetComponent<AudioSource>();
    auto* quiet = made[1]->GetComponent<AudioSource>();
    EXPECT_TRUE(tap->isPlaying());
    EXPECT_FALSE(quiet->isPlaying());
    Run(8);
    made[0]->SetActive(false);
    EXPECT_FALSE(tap->isPlaying());
    EXPECT_FLOAT_EQ(tap->time(), 0);
    made[0]->SetActive(true);
    EXPECT_TRUE(tap->isPlaying()) << "an object shown again starts its sound over";
    EXPECT_FLOAT_EQ(tap->time(), 0);

    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level, std::string_view m) { warnings.emplace_back(m); });
    quiet->SetEnabled(false);
    // Both calls are refused on a disabled source, and each gives a warning of its own, hence the
    // two messages.
    quiet->Play();
    quiet->PlayOneShot(AudioClip::Find("pop"));
    Log::SetSink(nullptr);
    EXPECT_FALSE(quiet->isPlaying());
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], HasSubstr("disabled audio source on 'Quiet'"));
}

TEST_F(Sound, PlaceholderClipsAreSynthesisedAudibleAndTheSameEveryTime) {
    const auto names = PlaceholderClips::Names();
    ASSERT_GE(names.size(), 20u);
    for (const std::string& name : names) {
        auto clip = PlaceholderClips::Make(name);
        ASSERT_NE(clip, nullptr) << name;
        const int told = clip->samples();  // before the samples are made
        EXPECT_EQ(clip->data().size(), static_cast<size_t>(told)) << name;
        EXPECT_EQ(clip->name(), name);
        EXPECT_EQ(clip->frequency(), PlaceholderClips::kFrequency);
        EXPECT_GT(clip->length(), 0.02f) << name;
        EXPECT_LT(clip->length(), 5.0f) << name;
        float peak = 0;
        for (float s : clip->data()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.5f) << name << " is audible";
        EXPECT_LE(peak, 0.81f) << name << " does not clip";
        // Made a second time and compared sample for sample, so a generator that drew on an
        // unseeded random source or on shared state would show here.
        EXPECT_EQ(PlaceholderClips::Make(name)->data(), clip->data()) << name << " is the same every time";
    }
    EXPECT_NE(PlaceholderClips::Make("water")->data(), PlaceholderClips::Make("pee")->data());
    EXPECT_EQ(PlaceholderClips::Make("no_such_sound"), nullptr);
}

TEST_F(Sound, AClipsSamplesAreMadeOnceWhenFirstReadFromAnyThread) {
    // Atomic, since the maker may run on either of the two threads that ask for the samples below.
    std::atomic<int> made{0};
    const AudioClip clip("hum", 1000, 4, [&] {
        ++made;
        return std::vector<float>{0.5f, -0.5f};  // short of the length told: padded with silence
    });
    EXPECT_EQ(clip.samples(), 4);
    EXPECT_FLOAT_EQ(clip.length(), 0.004f);
    EXPECT_EQ(made, 0) << "telling the length makes nothing";
    // Two threads ask at about the same time. Equal addresses show that both got the one stored
    // vector, not a copy each, and the count of 1 that the loser of the race did not make it
    // again.
    const std::vector<float>* seen[2] = {};
    std::thread card([&] { seen[0] = &clip.data(); });
    seen[1] = &clip.data();
    // The join has to come before `seen[0]` is read: it is what makes the other thread's write
    // visible here.
    card.join();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(clip.data(), (std::vector<float>{0.5f, -0.5f, 0, 0}));
}

TEST_F(Sound, ClipsAreFoundByNameAddedOnesFirstAndUnknownNamesAreRefusedInSceneFields) {
    EXPECT_EQ(AudioClip::Find("click"), AudioClip::Find("click")) << "made once";
    auto own = std::make_shared<AudioClip>("click", 8000, std::vector<float>(800, 0.1f));
    // An added clip takes the place of the built-in one of the same name, even though that one has
    // already been looked up and made.
    AudioClip::Add(own);
    EXPECT_EQ(AudioClip::Find("click"), own);
    EXPECT_EQ(AudioClip::Find("nothing"), nullptr);
    const Json bad = ObjectSerializer::Parse(
        R"([{"name": "Radio", "components": [{"type": "AudioSource", "fields": {"clip": "nothing"}}]}])", "bad.json");
    try {
        ObjectSerializer::Load(bad, nullptr, World::activeScene(), "bad.json");
        ADD_FAILURE() << "an unknown clip was accepted";
    } catch (const SceneFileError& e) {
        // The error must name both the clip and the object that asks for it, so that the author of
        // a scene can find the faulty entry.
        EXPECT_THAT(e.what(), HasSubstr("no audio clip named 'nothing'"));
        EXPECT_THAT(e.what(), HasSubstr("Radio"));
    }
}

// Fixture for the mixer by itself: no world, no frames and no device, just voices in and samples
// out.
class Mixing : public ::testing::Test {
protected:
    // Each sample's value tells its own index, so the output shows exactly where the mixer's
    // cursor stood. At 1000 Hz one sample also lasts one millisecond.
    static std::shared_ptr<const AudioClip> Ramp(int count) {  // sample i is i / 1000
        std::vector<float> data(count);
        for (int i = 0; i < count; ++i) data[i] = i / 1000.0f;
        return std::make_shared<AudioClip>("ramp", 1000, std::move(data));
    }
    static Voice Make(uint64_t id, std::shared_ptr<const AudioClip> clip, float left = 1, float right = 1) {
        Voice v;
        v.id = id;
        v.clip = std::move(clip);
        v.gainLeft = left;
        v.gainRight = right;
        return v;
    }
    // The output is interleaved stereo: frame n has its left sample at index 2n and its right one
    // at 2n + 1, so the buffer holds twice as many samples as frames.
    static std::vector<int16_t> Render(VoiceMixer& m, int frames) {
        std::vector<int16_t> out(frames * 2);
        m.Render(out.data(), frames);
        return out;
    }
    // The scale on which the mixer is expected to write: 1.0 is 32767, rounded to the nearest
    // whole number. For example 0.002 gives 65.534 and so 66.
    static int16_t Level(float sample) { return static_cast<int16_t>(std::lround(sample * 32767.0f)); }
};

TEST_F(Mixing, VoicesAreResampledByPitchScaledPerEarAndSummedWithinFullScale) {
    VoiceMixer mixer(1000);
    Voice v = Make(1, Ramp(100), 1, 0.5f);
    // Clip and output both run at 1000 Hz, so pitch 2 steps two samples a frame: 0, 2, 4. The left
    // ear gets 0.002 and 0.004, the right one half of each.
    v.pitch = 2;
    mixer.Update({v});
    auto out = Render(mixer, 3);
    EXPECT_EQ(out, (std::vector<int16_t>{0, 0, Level(0.002f), Level(0.001f), Level(0.004f), Level(0.002f)}));

    // At 2000 Hz the 1000 Hz clip advances half a sample a frame. Frame 1 falls between samples 0
    // and 1, so it gets 0.0005; frame 2 lands on sample 1.
    VoiceMixer half(2000);
    half.Update({Make(1, Ramp(100))});
    out = Render(half, 3);
    EXPECT_EQ(out[2], Level(0.0005f)) << "between two samples the mixer interpolates";
    EXPECT_EQ(out[4], Level(0.001f));

    auto loud = std::make_shared<AudioClip>("loud", 1000, std::vector<float>(10, 0.8f));
    VoiceMixer sum(1000);
    // The sum is 0.8 + 0.8 = 1.6 and has to be held at the limit before it becomes 16 bits wide,
    // or it would wrap round to a negative value.
    sum.Update({Make(1, loud), Make(2, loud)});
    EXPECT_EQ(Render(sum, 1)[0], 32767) << "two loud voices clip at full scale";
}

TEST_F(Mixing, EachVoiceKeepsItsCursorUntilItsPositionJumpsAndEndsOrLoopsAtTheClipsEnd) {
    VoiceMixer mixer(1000);
    Voice v = Make(7, Ramp(4));
    mixer.Update({v});
    Render(mixer, 2);
    mixer.Update({v});  // the same voice, the same epoch: the mixer's own cursor goes on
    EXPECT_EQ(Render(mixer, 3), (std::vector<int16_t>{Level(0.002f), Level(0.002f), Level(0.003f), Level(0.003f), 0, 0}))
        << "a clip that does not loop goes silent at its end";

    v.loop = true;
    // Without a new epoch the mixer would ignore the position and stay at the clip's end. With it
    // the cursor moves to 0.002 s * 1000 Hz = sample 2.
    v.epoch = 1;
    v.position = 0.002;  // seconds: sample 2
    mixer.Update({v});
    EXPECT_EQ(Render(mixer, 3), (std::vector<int16_t>{Level(0.002f), Level(0.002f), Level(0.003f), Level(0.003f), 0, 0}));
    // The zero at the end of the last render is no proof of a loop, since sample 0 of the ramp is
    // itself 0. The next sample, 0.001, tells a wrap from silence.
    EXPECT_EQ(Render(mixer, 1)[0], Level(0.001f)) << "a looping clip wraps";

    mixer.Update({});
    EXPECT_EQ(Render(mixer, 1)[0], 0) << "a voice the game no longer lists is dropped";
}

TEST_F(Sound, SoundCardDeviceOpensPlaysAndClosesCleanly) {
    // The dummy driver lets SDL open an output on a machine without a sound card. The variable is
    // set just around the opening, so that later tests do not inherit it.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::vector<std::string> warnings;
    Log::SetSink([&](Log::Level, std::string_view m) { warnings.emplace_back(m); });
    Audio::OpenSystemDevice();
    Log::SetSink(nullptr);
    unsetenv("SDL_AUDIODRIVER");
    // Opening may fail where the library is not installed. The test is then skipped, not failed,
    // but there must be exactly one warning to give the reason.
    if (std::string(Audio::device().name()) == "silent") {
        ASSERT_EQ(warnings.size(), 1u) << "falling back to silence says why";
        GTEST_SKIP() << warnings[0];
    }
    EXPECT_STREQ(Audio::device().name(), "sdl-mixer");
    EXPECT_TRUE(warnings.empty());
    AudioSource* s = Source("Radio", "music");
    s->Play();
    Run(10);
    // Heard expects the silent device and cannot be used here, so the check reads the source's own
    // clock.
    EXPECT_FLOAT_EQ(s->time(), 10 * kStep) << "the model runs as it does headless";
    Audio::Reset();
    EXPECT_STREQ(Audio::device().name(), "silent");
}

// A failed opening must return null, name the library it looked for, and leave SDL's audio as it
// was.
TEST_F(Sound, WithoutTheMixerLibraryTheCardIsNotOpened) {
    const MixerLibrary absent("libwendmoor-absent.so.9");
    std::string error;
    EXPECT_EQ(MixerAudioDevice::Open(error, absent), nullptr);
    EXPECT_THAT(error, HasSubstr("libwendmoor-absent.so.9"));
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio subsystem is left open";
}

}  // namespace
}  // namespace wm::test
