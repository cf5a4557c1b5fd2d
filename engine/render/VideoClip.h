#pragma once
// A video as the game knows it: a name, how many frames at what rate, and its size.

#include <memory>
#include <string>

#include "engine/core/FieldVisitor.h"

namespace wm {

struct VideoClip {
    std::string name;
    long frameCount = 0;
    float frameRate = 30;
    int width = 1280, height = 720;

    double length() const { return frameRate > 0 ? static_cast<double>(frameCount) / frameRate : 0; }
    void visit(FieldVisitor& v) {
        v.field("name", name);
        v.field("frameCount", frameCount);
        v.field("frameRate", frameRate);
        v.field("width", width);
        v.field("height", height);
    }
};

// In a scene field, the clip is written out: {"name", "frameCount", "frameRate", "width", "height"}.
template <>
struct FieldCodec<std::shared_ptr<const VideoClip>> {
    static Json Write(const std::shared_ptr<const VideoClip>& clip, FieldVisitor& v) {
        return clip ? FieldCodec<VideoClip>::Write(*clip, v) : Json(nullptr);
    }
    static void Read(const Json& j, std::shared_ptr<const VideoClip>& clip, FieldVisitor& v) {
        if (j.is_null()) {
            clip = nullptr;
            return;
        }
        auto read = std::make_shared<VideoClip>();
        FieldCodec<VideoClip>::Read(j, *read, v);
        if (read->frameCount < 0 || !(read->frameRate > 0))
            throw FieldError("a video needs a frame count and a frame rate above 0");
        clip = std::move(read);
    }
};

}  // namespace wm
