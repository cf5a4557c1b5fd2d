#pragma once
// What is drawn over the cameras with Dear ImGui draw lists: name labels above objects
// (when asked for, so that placeholder art is readable), the HUD's indicators and mini-maps,
// the UI, and the full-screen
// stand-in of a showing ad with its countdown. Needs a current OpenGL context.

#include <memory>
#include <string>

#include "engine/render/gl/GlTextureCache.h"
#include "engine/render/gl/UiDrawer.h"
#include "engine/render/gl/UiRenderer.h"

struct ImFont;

namespace wm {

class Overlay {
public:
    // `fontFile` is a TrueType font; ImGui's own font when it cannot be read.
    Overlay(const std::string& fontFile, bool labels);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Builds this frame's draw lists. It draws nothing, so it may run while the rasteriser
    // still fills the last frame (fonts and sprites are uploaded the first time they are used).
    void Layout(int screenWidth, int screenHeight, float deltaSeconds);
    // Draws what the last Layout built.
    void Draw();

private:
    void DrawLabels(float screenHeight);
    void DrawHud(float screenWidth, float screenHeight);
    void DrawShowingAd(float screenWidth, float screenHeight);
    bool labels_;
    ImFont* font_ = nullptr;
    GlTextureCache sprites_;
    std::unique_ptr<UiDrawer> ui_;
    std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace wm
