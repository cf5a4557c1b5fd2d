#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/MixerLibrary.h"
#include "engine/net/CurlLibrary.h"

namespace wm::test {
namespace {

struct Outcome {
    bool loaded;
    std::string error;
};

template <class Library>
Outcome Load(const char* soname) {
    const Library library(soname);
    return {library.loaded(), library.error()};
}

// The libraries opened on first use: the system's copy loads, and a name that is not there
// or a library without the functions leaves a clear error instead of a half-bound loader.
TEST(SystemLibraries, LoadOrSayWhyNot) {
    struct Case {
        const char* what;
        std::function<Outcome(const char*)> load;
        const char* soname;
        bool loaded;
        const char* errorNames;  // what the error must name; empty when it loads
    };
    const Case cases[] = {
        {"curl", Load<CurlLibrary>, CurlLibrary::kSoname, true, ""},
        {"curl, absent", Load<CurlLibrary>, "libwendmoor-absent.so.9", false, "libwendmoor-absent.so.9"},
        {"curl, another library", Load<CurlLibrary>, "libm.so.6", false, "curl_global_init"},
        {"mixer", Load<MixerLibrary>, MixerLibrary::kSoname, true, ""},
        {"mixer, absent", Load<MixerLibrary>, "libwendmoor-absent.so.9", false, "libwendmoor-absent.so.9"},
        {"mixer, another library", Load<MixerLibrary>, "libm.so.6", false, "Mix_OpenAudioDevice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome got = c.load(c.soname);
        EXPECT_EQ(got.loaded, c.loaded);
        if (c.loaded)
            EXPECT_EQ(got.error, "");
        else
            EXPECT_NE(got.error.find(c.errorNames), std::string::npos) << got.error;
    }
}

}  // namespace
}  // namespace wm::test
