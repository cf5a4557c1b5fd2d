#pragma once
// Which cameras need their depth-only clear. Clearing depth over the whole screen costs a
// software rasteriser a pass over every pixel, and a camera that clears only depth and then
// draws nothing changes no pixel, unless a later camera draws on that depth without
// clearing it first.

#include <vector>

#include "engine/render/Camera.h"

namespace wm {

class DepthClears {
public:
    struct Pass {
        CameraClearFlags clearFlags = CameraClearFlags::Skybox;
        bool drawsSurfaces = false;  // anything drawn with the depth test
    };

    // For each pass in drawing order, whether its clear must be done.
    static std::vector<bool> Needed(const std::vector<Pass>& passes);
};

}  // namespace wm
