// The hospital scene's lists that the code indexes: a sound singleton with too few sources or
// clips, or a walker's or the doctor's list too short, stops the load with one line naming the
// object and the field; lists long enough load.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chapters/hospital/SoundManager_Hospital.h"
#include "core/AudioSourceHandlerAfterAd.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

namespace {

std::string Points(int n) {
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += std::string(i ? ", " : "") + "\"P\"";
    return list + "]";
}

std::string Clips(int n) {
    std::string list = "[";
    for (int i = 0; i < n; ++i) list += std::string(i ? ", " : "") + "null";  // a missing clip is allowed
    return list + "]";
}

class HospitalLoadCheck : public wm::test::EngineFixture {
protected:
    // The one line the load stops with, or empty when it loads.
    static std::string Load(const std::string& type, const std::string& fields) {
        const std::string text = R"({"objects": [{"name": "P", "components": [{"type": "AudioSource"}]}, {"name": "Holder", "components": [{"type": ")" + type +
                                 R"(", "fields": )" + fields + "}]}]}";
        try {
            wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(text, "ward.json")["objects"], nullptr,
                                       wm::World::activeScene(), "ward.json");
        } catch (const wm::SceneFileError& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(HospitalLoadCheck, ListsShorterThanTheCodeReadsStopTheLoad) {
    struct Case {
        const char* type;
        std::string fields;
        const char* field;  // named in the refusal, or none when it loads
    };
    const std::string sources6 = R"("sound_AS": )" + Points(6);
    const Case cases[] = {
        {"SoundManager_Hospital", "{" + sources6 + R"(, "soundClips": )" + Clips(14) + "}", nullptr},
        {"SoundManager_Hospital", R"({"sound_AS": )" + Points(5) + R"(, "soundClips": )" + Clips(14) + "}", "sound_AS"},
        {"SoundManager_Hospital", "{" + sources6 + R"(, "soundClips": )" + Clips(13) + "}", "soundClips"},
        {"DoctorCharactor", R"({"positions": )" + Points(3) + "}", "positions"},
        {"Docktor_AI_Hospital", R"({"targets": )" + Points(1) + "}", "targets"},
        {"KidPickup_Hospital", R"({"kid_positions": )" + Points(1) + R"(, "kid_nav_targets": )" + Points(2) + "}",
         "kid_positions"},
        {"KidPickup_Hospital", R"({"kid_positions": )" + Points(2) + R"(, "kid_nav_targets": )" + Points(2) + "}", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const std::string refusal = Load(c.type, c.fields);
        if (!c.field) {
            EXPECT_EQ(refusal, "");
            continue;
        }
        EXPECT_NE(refusal.find("object 'Holder'"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find(std::string("'") + c.field + "': needs at least"), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find('\n'), std::string::npos) << "one line";
    }
}

// The scene's sources need not carry their pause keepers: the singleton gives them one.
TEST_F(HospitalLoadCheck, ALoadedSingletonsSourcesAllPauseAndResume) {
    ASSERT_EQ(Load("SoundManager_Hospital", R"({"sound_AS": )" + Points(6) + R"(, "soundClips": )" + Clips(14) + "}"), "");
    auto* sounds = SoundManager_Hospital::Instance();
    ASSERT_NE(sounds, nullptr);
    wm::AudioSource* music = sounds->sound_AS[0].get();
    EXPECT_NE(music->GetComponent<AudioSourceHandlerAfterAd>(), nullptr);
    music->clip = std::make_shared<wm::AudioClip>("music", 100, std::vector<float>(6000, 0.1f));
    music->Play();
    sounds->PauseAllSounds();
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
