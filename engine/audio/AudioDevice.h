#pragma once
// Where the frame's voices go: a sound card, or nowhere when headless.

#include <vector>

#include "engine/audio/Voice.h"

namespace wm {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;
    // Called once a frame with every voice that should be heard now.
    virtual void Submit(const std::vector<Voice>& voices) = 0;
};

}  // namespace wm
