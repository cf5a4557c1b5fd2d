#pragma once
// A sound by path, as its descriptor file tells it: its length and the sound file that
// holds it (played by the audio module; a silent device needs only the length).
//
// <path>.audio: {"length": 1.5, "file": "sounds/click.ogg"}   (file is optional)

#include <string>

namespace wm {

class AudioClip {
public:
    static constexpr const char* kKind = "audio clip";

    std::string path;
    std::string name;
    float length = 0;  // seconds
    std::string file;  // relative to the resource root; empty for a silent clip
};

}  // namespace wm
