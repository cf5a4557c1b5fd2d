#pragma once
// Mixes voices into interleaved 16-bit stereo at the output's rate, resampling each clip
// by its pitch. Each voice keeps its own cursor between frames and takes the game's
// position only when it is new or its position jumped.

#include <cstdint>
#include <vector>

#include "engine/audio/Voice.h"

namespace wm {

class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate) : rate_(outputRate) {}
    void Update(const std::vector<Voice>& voices);
    void Render(int16_t* stereo, int frames);

private:
    struct Track {
        Voice voice;
        double cursor = 0;  // in samples of the clip
    };
    std::vector<Track> tracks_;
    std::vector<float> mix_;
    int rate_;
};

}  // namespace wm
