/*
 * Turns each visible UI node into ImGui draw calls, in the order of the tree walk, so a later node
 * covers an earlier one. Draw sets the node's clip, then hands its image and its text to their own
 * methods, and DrawText has DrawOutline put the rim down before each word. Rectangles and text
 * positions stay y up until the call into ImGui, where they are flipped with the screen height.
 */
#include "engine/render/gl/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <imgui.h>

#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiTree.h"

namespace wm {

namespace {

// Clamping comes before the scaling, so an overbright channel cannot spill into its neighbour's
// bits. `alpha` fades only the alpha channel.
ImU32 ToImColor(Color c, float alpha) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return IM_COL32(byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha));
}

// A colour times a texture's pixel, rounded as the rasteriser rounds it.
ImU32 Modulate(ImU32 color, const std::array<uint8_t, 4>& rgba) {
    // ImGui can be built with another channel order, so the shifts come from its own macros.
    constexpr unsigned kShifts[4] = {IM_COL32_R_SHIFT, IM_COL32_G_SHIFT, IM_COL32_B_SHIFT, IM_COL32_A_SHIFT};
    ImU32 out = 0;
    for (int c = 0; c < 4; ++c) {
        const unsigned product = ((color >> kShifts[c]) & 0xFFu) * rgba[c];
        // Divides by 255 to the nearest whole number without floats: 200 * 200 = 40000 gives 80255
        // / 510 = 157, where plain division would cut 156.9 to 156.
        out |= ((product * 2 + 255) / 510) << kShifts[c];
    }
    return out;
}

// Screen pixels (y up from the bottom) to ImGui's (y down from the top).
ImVec2 Flip(glm::vec2 p, float screenHeight) { return ImVec2(p.x, screenHeight - p.y); }

// A radial fill as a fan around the rectangle's centre (Radial360) or a corner or edge.
std::vector<glm::vec2> RadialFill(const Rect& r, const Image& image) {
    float sweep = 2 * std::numbers::pi_v<float>, start = -std::numbers::pi_v<float> / 2;  // from the bottom
    glm::vec2 centre = r.center();
    if (image.fillMethod == FillMethod::Radial360) {
        start += static_cast<float>(image.fillOrigin) * std::numbers::pi_v<float> / 2 * (image.fillClockwise ? 1 : -1);
    } else if (image.fillMethod == FillMethod::Radial180) {
        sweep = std::numbers::pi_v<float>;
        centre = {r.center().x, r.y};
        start = 0;
    } else {
        sweep = std::numbers::pi_v<float> / 2;
        centre = r.min();
        start = 0;
    }
    // The diagonal is long enough that no rim point ends inside the rectangle, whichever centre
    // was chosen; the clamp below then brings it back to the border. A 60 by 80 rectangle has a
    // reach of 100.
    const float reach = glm::length(r.size());
    // A full circle has about 48 slices and smaller fills proportionally fewer: a quarter sweep
    // half filled gives 48 * 0.5 / 4 + 1 = 7. Tiny fills still get 2.
    const int steps = std::max(2, static_cast<int>(48 * image.fillAmount() * sweep / (2 * std::numbers::pi_v<float>)) + 1);
    std::vector<glm::vec2> fan{centre};
    for (int i = 0; i <= steps; ++i) {
        const float a = start + (image.fillClockwise ? -1.0f : 1.0f) * sweep * image.fillAmount() * static_cast<float>(i) / steps;
        const glm::vec2 p = centre + reach * glm::vec2(std::cos(a), std::sin(a));
        fan.push_back(glm::clamp(p, r.min(), r.max()));
    }
    return fan;
}

}  // namespace

void UiDrawer::Draw(ImDrawList& list, float screenHeight) {
    UiTree::Walk([&](const UiNode& node) {
        if (!node.visible()) return;
        const Rect clip = node.clip;
        // The top edge, yMax, becomes the smaller y in ImGui. The last argument intersects this
        // clip with the one already on the list's stack, and the pop below must match this push.
        list.PushClipRect(ImVec2(clip.xMin(), screenHeight - clip.yMax()), ImVec2(clip.xMax(), screenHeight - clip.yMin()),
                          true);
        // The image goes first, so that a node's own text lies over it.
        if (auto* image = node.object->GetComponent<Image>(); image && image->isActiveAndEnabled())
            DrawImage(list, node, *image, screenHeight);
        if (auto* text = node.object->GetComponent<Text>(); text && text->isActiveAndEnabled())
            DrawText(list, node, *text, screenHeight);
        list.PopClipRect();
    });
}

void UiDrawer::DrawImage(ImDrawList& list, const UiNode& node, const Image& image, float screenHeight) {
    const Sprite sprite = image.sprite.empty() ? Sprite{} : spriteOf_(image.sprite);
    // A sprite of one colour is drawn as that colour: the rasteriser would look it up for every pixel.
    const ImU32 tint = ToImColor(image.drawColor(), node.alpha);
    const ImU32 color = sprite.uniform ? Modulate(tint, *sprite.uniform) : tint;
    // The OpenGL name travels inside ImGui's pointer-sized id. Null, for no sprite or a sprite of
    // one colour, selects the untextured calls below.
    const ImTextureID texture = sprite.texture && !sprite.uniform
                                    ? reinterpret_cast<ImTextureID>(static_cast<intptr_t>(sprite.texture))
                                    : nullptr;
    const Rect r = node.screenRect;
    if (image.type == ImageType::Filled && (image.fillMethod == FillMethod::Horizontal || image.fillMethod == FillMethod::Vertical)) {
        const Rect part = image.LinearFillPart(r);
        if (part.empty()) return;
        // The texture coordinates are the part's place in the whole rectangle, so the fill
        // uncovers the picture instead of squeezing it: the left 50 of 200 pixels show u from 0 to
        // 0.25.
        const glm::vec2 uv0 = (part.min() - r.min()) / r.size(), uv1 = (part.max() - r.min()) / r.size();
        if (texture)
            list.AddImage(texture, Flip({part.x, part.yMax()}, screenHeight), Flip({part.xMax(), part.y}, screenHeight),
                          ImVec2(uv0.x, 1 - uv1.y), ImVec2(uv1.x, 1 - uv0.y), color);
        else
            list.AddRectFilled(Flip({part.x, part.yMax()}, screenHeight), Flip({part.xMax(), part.y}, screenHeight), color);
        return;
    }
    if (image.type == ImageType::Filled) {
        // The fan is drawn in the tint alone: ImGui fills convex shapes without texture.
        if (image.fillAmount() <= 0) return;
        std::vector<ImVec2> points;
        for (glm::vec2 p : RadialFill(r, image)) points.push_back(Flip(p, screenHeight));
        // Point 0 is the centre and each neighbouring pair of rim points closes one triangle.
        // Separate triangles also work for a fill past half a turn, which is not convex.
        for (size_t i = 1; i + 1 < points.size(); ++i) list.AddTriangleFilled(points[0], points[i], points[i + 1], tint);
        return;
    }
    const ImVec2 topLeft = Flip({r.x, r.yMax()}, screenHeight), bottomRight = Flip({r.xMax(), r.y}, screenHeight);
    if (texture)
        list.AddImage(texture, topLeft, bottomRight, ImVec2(0, 0), ImVec2(1, 1), color);
    else
        list.AddRectFilled(topLeft, bottomRight, color);
}

void UiDrawer::DrawOutline(ImDrawList& list, const UiNode& node, const Outline& outline, const LaidWord& word, ImVec2 at) {
    const ImU32 color = ToImColor(outline.effectColor, node.alpha);
    // The signs of the distance do not matter, since all four diagonals are drawn: (1, -2) at
    // scale 2 moves the copies by 2 and 4 pixels.
    const float dx = std::abs(outline.effectDistance.x * node.scale.x), dy = std::abs(outline.effectDistance.y * node.scale.y);
    for (const ImVec2 offset : {ImVec2(-dx, -dy), ImVec2(dx, -dy), ImVec2(-dx, dy), ImVec2(dx, dy)})
        list.AddText(font_, word.size, ImVec2(at.x + offset.x, at.y + offset.y), color, word.text.c_str());
}

void UiDrawer::DrawText(ImDrawList& list, const UiNode& node, const Text& text, float screenHeight) {
    const TextLayout layout = TextLayout::Of(text, node.screenRect, node.scale.y);
    const Outline* outline = node.object->GetComponent<Outline>();
    if (outline && !outline->isActiveAndEnabled()) outline = nullptr;
    for (size_t i = 0; i < layout.lines().size(); ++i) {
        const LaidLine& line = layout.lines()[i];
        glm::vec2 at = layout.LineTopLeft(i);
        for (const LaidWord& word : line.words) {
            // Words smaller than their line are lowered to stand on its bottom: with the line's
            // top at 500, height 30 and size 20, the word's top is at 490 and its bottom at 470.
            const ImVec2 top = Flip({at.x, at.y - line.height + word.size}, screenHeight);
            if (outline) DrawOutline(list, node, *outline, word, top);
            list.AddText(font_, word.size, top, ToImColor(word.color, node.alpha), word.text.c_str());
            at.x += word.width;
        }
    }
}

}  // namespace wm
