// How the UI's triangles are split for drawing: in their order, flat colour (the font
// atlas's white pixel) apart from what needs the texture, and opaque flat colour apart again.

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

}  // namespace
}  // namespace wm::test
