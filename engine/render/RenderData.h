#pragma once
// The render-data module's place in the frame: video players advance once a frame, at its
// end. Everything else here is data that the renderer reads.

namespace wm {

class RenderData {
public:
    // Keeps the component types linked so that scene files can name them.
    static void Install();
    static void Update();
    // Shared materials and named textures, the scene-wide settings and the screen size.
    static void Reset();
};

}  // namespace wm
