#pragma once
// Draws the UI model into a Dear ImGui draw list, bottom first as the UI tree walks it:
// images (flat colour or sprite, with horizontal, vertical and radial fills) and texts in
// their rich-text colours and sizes as TextLayout lays them out, with their outlines; each in
// its laid-out rectangle, clipped by masks and the screen, tinted by button transitions and
// faded by canvas groups.

#include <functional>
#include <string>

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace wm {

struct UiNode;
class Image;
class Outline;
class Text;
struct LaidWord;

class UiDrawer {
public:
    // `textureOf` gives the OpenGL texture of a sprite's resource path.
    UiDrawer(ImFont* font, std::function<unsigned(const std::string&)> textureOf)
        : font_(font), textureOf_(std::move(textureOf)) {}

    void Draw(ImDrawList& list, float screenHeight);

private:
    void DrawImage(ImDrawList& list, const UiNode& node, const Image& image, float screenHeight);
    void DrawText(ImDrawList& list, const UiNode& node, const Text& text, float screenHeight);
    void DrawOutline(ImDrawList& list, const UiNode& node, const Outline& outline, const LaidWord& word, ImVec2 at);
    ImFont* font_;
    std::function<unsigned(const std::string&)> textureOf_;
};

}  // namespace wm
