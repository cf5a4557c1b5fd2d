// How the UI's triangles are split for drawing: in their order, flat colour (the font
// atlas's white pixel) apart from what needs the texture, and opaque flat colour apart again;
// then runs of one look drawn together where nothing between them overlaps on the screen.

#include <gtest/gtest.h>

#include "engine/render/gl/UiRenderer.h"

namespace wm::test {
namespace {

using Look = UiRenderer::Look;

TEST(UiRendererTest, SplitsACommandIntoRunsInOrder) {
    const ImVec2 white(0.01f, 0.02f), glyph(0.5f, 0.25f);
    const ImU32 solid = IM_COL32(10, 20, 30, 255), faded = IM_COL32(10, 20, 30, 128);
    // Vertices by kind: 0-2 opaque flat, 3-5 see-through flat, 6-8 a glyph, 9 flat but see-through.
    const ImDrawVert vertices[] = {
        {{0, 0}, white, solid}, {{1, 0}, white, solid}, {{0, 1}, white, solid},
        {{0, 0}, white, faded}, {{1, 0}, white, faded}, {{0, 1}, white, faded},
        {{0, 0}, glyph, solid}, {{1, 0}, glyph, solid}, {{0, 1}, glyph, solid},
        {{1, 1}, white, faded},
    };
    struct Case {
        const char* what;
        std::vector<ImDrawIdx> indices;
        bool atlas;
        std::vector<UiRenderer::Run> runs;
    };
    const Case cases[] = {
        {"two opaque rectangles make one run", {0, 1, 2, 2, 1, 0}, true, {{0, 6, Look::Opaque}}},
        {"order is kept across kinds",
         {0, 1, 2, 6, 7, 8, 0, 1, 2, 3, 4, 5},
         true,
         {{0, 3, Look::Opaque}, {3, 3, Look::Textured}, {6, 3, Look::Opaque}, {9, 3, Look::Flat}}},
        {"one see-through corner blends the whole triangle", {0, 1, 9}, true, {{0, 3, Look::Flat}}},
        {"a corner off the white pixel needs the texture", {0, 1, 6}, true, {{0, 3, Look::Textured}}},
        {"another texture is always looked up", {0, 1, 2}, false, {{0, 3, Look::Textured}}},
        {"no indices, no runs", {}, true, {}},
    };
    for (const Case& c : cases) {
        const auto runs = UiRenderer::Runs(vertices, c.indices.data(), static_cast<unsigned>(c.indices.size()), c.atlas, white);
        ASSERT_EQ(runs.size(), c.runs.size()) << c.what;
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].first, c.runs[i].first) << c.what << ", run " << i;
            EXPECT_EQ(runs[i].count, c.runs[i].count) << c.what << ", run " << i;
            EXPECT_EQ(runs[i].look, c.runs[i].look) << c.what << ", run " << i;
        }
    }
}

TEST(UiRendererTest, ARunMovesUpToItsLookOnlyPastRunsItDoesNotOverlap) {
    const ImVec2 white(0.01f, 0.02f), glyph(0.5f, 0.25f);
    const ImU32 solid = IM_COL32(10, 20, 30, 255);
    // Three boxes side by side (x 0-10, 20-30, 40-50), each a box and a glyph over it; and a wide
    // glyph (a long label) across the first two boxes.
    std::vector<ImDrawVert> vertices;
    auto triangle = [&](float x0, float x1, ImVec2 uv) {
        for (ImVec2 p : {ImVec2(x0, 0), ImVec2(x1, 0), ImVec2(x0, 10)}) vertices.push_back({p, uv, solid});
    };
    for (float x : {0.f, 20.f, 40.f}) {
        triangle(x, x + 10, white);      // box: vertices 6k..6k+2
        triangle(x + 2, x + 8, glyph);   // its glyph: 6k+3..6k+5
    }
    triangle(5, 25, glyph);  // 18-20
    const auto box = [](int k) { return std::vector<ImDrawIdx>{ImDrawIdx(6 * k), ImDrawIdx(6 * k + 1), ImDrawIdx(6 * k + 2)}; };
    const auto label = [](int k) {
        return std::vector<ImDrawIdx>{ImDrawIdx(6 * k + 3), ImDrawIdx(6 * k + 4), ImDrawIdx(6 * k + 5)};
    };
    const std::vector<ImDrawIdx> wide = {18, 19, 20};
    struct Case {
        const char* what;
        std::vector<std::vector<ImDrawIdx>> triangles;  // in the order ImGui gave them
        std::vector<int> order;                         // the triangles in drawing order
    };
    const Case cases[] = {
        {"a row of buttons draws its boxes, then its labels", {box(0), label(0), box(1), label(1), box(2), label(2)},
         {0, 2, 4, 1, 3, 5}},
        {"a box stays after a glyph it covers", {label(0), box(0)}, {0, 1}},
        {"a glyph cannot pass a box it lies over", {box(0), label(0), box(1), wide}, {0, 2, 1, 3}},
        {"a box cannot pass a glyph it lies under to reach other boxes", {box(0), wide, box(1), label(2), box(2)},
         {0, 1, 3, 2, 4}},
        {"one look stays one run", {box(0), box(1), box(2)}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<ImDrawIdx> indices;
        for (const auto& t : c.triangles) indices.insert(indices.end(), t.begin(), t.end());
        const auto runs =
            UiRenderer::Runs(vertices.data(), indices.data(), static_cast<unsigned>(indices.size()), true, white);
        std::vector<int> order;
        for (const UiRenderer::Run& run : UiRenderer::Order(runs, vertices.data(), indices.data()))
            for (unsigned i = run.first; i < run.first + run.count; i += 3) order.push_back(static_cast<int>(i / 3));
        EXPECT_EQ(order, c.order) << c.what;
    }
}

}  // namespace
}  // namespace wm::test
