#pragma once
// A clip as data: its name, length in seconds, whether it loops, and its events.

#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace wm {

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationEvent> events;  // kept sorted by time

    void visit(FieldVisitor& v) {
        v.field("name", name);
        v.field("length", length);
        v.field("loop", loop);
        v.field("events", events);
    }
};

}  // namespace wm
