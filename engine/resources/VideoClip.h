#pragma once
// A video by path, as its descriptor file tells it: length, frame rate and size, from
// which a player counts frames.
//
// <path>.video: {"length": 12.0, "frameRate": 30, "width": 1280, "height": 720, "file": "..."}

#include <cmath>
#include <string>

namespace wm {

class VideoClip {
public:
    static constexpr const char* kKind = "video clip";

    std::string path;
    std::string name;
    float length = 0;  // seconds
    float frameRate = 30;
    int width = 0;
    int height = 0;
    std::string file;  // relative to the resource root; may be empty

    long long frameCount() const { return std::llround(static_cast<double>(length) * frameRate); }
};

}  // namespace wm
