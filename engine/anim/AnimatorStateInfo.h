#pragma once
// What a layer of an animator is playing: the state's name, where its play head is
// (normalised: 1 is one pass of the clip; a looping state counts on past 1), its clip's
// length and its speed.

#include <string>
#include <string_view>

namespace wm {

struct AnimatorStateInfo {
    std::string name;      // the state's own name
    std::string fullPath;  // "Layer.State"
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass of the clip
    float speed = 1;
    bool loop = false;

    // Matches "State" or "Layer.State".
    bool IsName(std::string_view n) const { return n == name || n == fullPath; }
};

}  // namespace wm
