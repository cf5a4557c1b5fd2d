#pragma once
// One sound to be heard this frame: its clip, where in it the game says it is, its pitch,
// and how loud it is in each ear. `epoch` changes whenever the position jumps (a restart
// or a seek), so an output device knows when to follow the game rather than its own cursor.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace wm {

struct Voice {
    uint64_t id = 0;
    uint32_t epoch = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;  // seconds into the clip
    float pitch = 1;
    bool loop = false;
    float gainLeft = 0, gainRight = 0;
};

}  // namespace wm
