#pragma once
// The game's placeholder sounds, synthesised in code from short recipes of tones, sweeps
// and filtered noise: the same name always gives the same samples.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace wm {

class PlaceholderClips {
public:
    static constexpr int kFrequency = 22050;
    // The named sound, or null for a name the catalogue does not have.
    static std::shared_ptr<const AudioClip> Make(std::string_view name);
    static std::vector<std::string> Names();
};

}  // namespace wm
