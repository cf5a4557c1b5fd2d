/*
 * Turns each frame's voices into clamped 16-bit stereo. Update rebuilds the tracks from the list
 * it gets, so a voice left out falls silent, and Render moves the cursors on between updates.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace wm {

void VoiceMixer::Update(const std::vector<Voice>& voices) {
    std::vector<Track> next;
    next.reserve(voices.size());
    for (const Voice& v : voices) {
        if (!v.clip || v.clip->samples() == 0) continue;
        // Seconds become clip samples: 0.5 s at 22050 Hz is 11025.
        Track track{v, v.position * v.clip->frequency()};
        for (const Track& old : tracks_) {
            const bool same = old.voice.id == v.id && old.voice.epoch == v.epoch && old.voice.clip == v.clip;
            if (same) track.cursor = old.cursor;
        }
        next.push_back(std::move(track));
    }
    tracks_ = std::move(next);
}

void VoiceMixer::Render(int16_t* stereo, int frames) {
    mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (Track& t : tracks_) {
        const std::vector<float>& data = t.voice.clip->data();
        const double length = static_cast<double>(data.size());
        // Negative pitch counts as zero, which holds the cursor still. A 22050 Hz clip at pitch 1
        // steps by 0.5 into 44100 Hz output.
        const double step = std::max(0.0f, t.voice.pitch) * t.voice.clip->frequency() / rate_;
        for (int f = 0; f < frames; ++f) {
            if (t.cursor >= length) {
                if (!t.voice.loop) break;
                // Keeps the overshoot, so 100.5 in a 100-sample loop resumes at 0.5.
                t.cursor = std::fmod(t.cursor, length);
            }
            const size_t i = static_cast<size_t>(t.cursor);
            const double frac = t.cursor - static_cast<double>(i);
            // The last sample blends towards the first in a loop, otherwise towards silence.
            const float after = i + 1 < data.size() ? data[i + 1] : (t.voice.loop ? data[0] : 0.0f);
            const float sample = static_cast<float>(data[i] + (after - data[i]) * frac);
            mix_[2 * f] += sample * t.voice.gainLeft;
            mix_[2 * f + 1] += sample * t.voice.gainRight;
            t.cursor += step;
        }
    }
    for (size_t i = 0; i < mix_.size(); ++i)
        stereo[i] = static_cast<int16_t>(std::lround(std::clamp(mix_[i], -1.0f, 1.0f) * 32767.0f));
}

}  // namespace wm
