#pragma once
// Draws the UI model into a Dear ImGui draw list, bottom first as the UI tree walks it:
// images (flat colour or sprite, with horizontal, vertical and radial fills) and texts in
// their rich-text colours and sizes as TextLayout lays them out, with their outlines; each in
// its laid-out rectangle, clipped by masks and the screen, tinted by button transitions and
// faded by canvas groups.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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
    struct Sprite {
        unsigned texture = 0;                            // OpenGL's
        std::optional<std::array<uint8_t, 4>> uniform;  // the RGBA of a picture of one colour
    };
    // `spriteOf` gives the sprite of a resource path.
    UiDrawer(ImFont* font, std::function<Sprite(const std::string&)> spriteOf)
        : font_(font), spriteOf_(std::move(spriteOf)) {}

    void Draw(ImDrawList& list, float screenHeight);

private:
    void DrawImage(ImDrawList& list, const UiNode& node, const Image& image, float screenHeight);
    void DrawText(ImDrawList& list, const UiNode& node, const Text& text, float screenHeight);
    void DrawOutline(ImDrawList& list, const UiNode& node, const Outline& outline, const LaidWord& word, ImVec2 at);
    ImFont* font_;
    std::function<Sprite(const std::string&)> spriteOf_;
};

}  // namespace wm
