/*
 * Computes the colour and bar height from the frame number alone, so equal frames look equal.
 */
#include "engine/render/gl/VideoPlaceholder.h"

#include <cmath>

namespace wm {

Color VideoPlaceholder::Tint(long frame) {
    // The second modulo brings negative frames into range: -1 becomes 119. The hue stays below 6,
    // one unit per case.
    const float hue = static_cast<float>(((frame % kHueFrames) + kHueFrames) % kHueFrames) / kHueFrames * 6.0f;
    const float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    const float s = 0.7f, v = 0.8f;  // not too bright, so that the bar stands out
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Channels run from 0.8 * 0.3 = 0.24 to 0.8.
    auto mix = [&](float c) { return v * (1 - s + s * c); };
    return {mix(r), mix(g), mix(b), 1};
}

float VideoPlaceholder::Bar(long frame) {
    const long step = ((frame % kBarFrames) + kBarFrames) % kBarFrames;
    // Step 0 gives about 0.983 and step 29 about 0.017.
    return 1.0f - (static_cast<float>(step) + 0.5f) / kBarFrames;
}

}  // namespace wm
