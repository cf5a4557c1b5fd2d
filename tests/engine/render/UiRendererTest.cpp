// How the UI's triangles are split for drawing: in their order, flat colour (the font
// atlas's white pixel) apart from what needs the texture, and opaque flat colour apart again;
// then runs of one look drawn together, across commands, where nothing between them overlaps
// on the screen.

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(UiRendererTest, APieceMovesUpToItsLookOnlyPastPiecesItDoesNotOverlap) {
    // Three buttons side by side (x 0-10, 20-30, 40-50), each a box and a label over it, in
    // commands of their own; a long label across the first two; a picture with its own texture.
    int texA = 1, texB = 2;
    const ImTextureID atlas = &texA, picture = &texB;
    using P = UiRenderer::Piece;
    const auto box = [](int k) { return P{k, {0, 6, Look::Opaque}, ImVec4(20.f * k, 0, 20.f * k + 10, 10)}; };
    const auto label = [&](int k) { return P{k, {6, 6, Look::Textured}, ImVec4(20.f * k + 2, 2, 20.f * k + 8, 8), atlas}; };
    const P wide{9, {0, 6, Look::Textured}, ImVec4(5, 2, 25, 8), atlas};
    const P icon{8, {0, 6, Look::Textured}, ImVec4(60, 0, 70, 10), picture};
    const P touching{7, {0, 6, Look::Flat}, ImVec4(10, 0, 20, 10)};  // shares its edges with boxes 0 and 1
    struct Case {
        const char* what;
        std::vector<P> pieces;
        std::vector<int> order;  // the pieces, by their place in the list, in drawing order
    };
    const Case cases[] = {
        {"a row of buttons draws its boxes, then its labels", {box(0), label(0), box(1), label(1), box(2), label(2)},
         {0, 2, 4, 1, 3, 5}},
        {"a box stays after a label it covers", {label(0), box(0)}, {0, 1}},
        {"a label cannot pass a box it lies over", {box(0), label(0), box(1), wide}, {0, 2, 1, 3}},
        {"a box cannot pass a label it lies under", {box(0), wide, box(1), label(2), box(2)}, {0, 1, 3, 2, 4}},
        {"another texture is another group", {label(0), icon, label(1)}, {0, 2, 1}},
        {"touching edges count as overlapping", {box(0), touching, box(1)}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        std::vector<int> order;
        for (const P& p : UiRenderer::Order(c.pieces)) {
            const auto at = std::find_if(c.pieces.begin(), c.pieces.end(), [&](const P& q) {
                return q.command == p.command && q.run.first == p.run.first && q.run.look == p.run.look;
            });
            order.push_back(static_cast<int>(at - c.pieces.begin()));
        }
        EXPECT_EQ(order, c.order) << c.what;
    }
}

TEST(UiRendererTest, PiecesTakeTheirCommandsClipAndTexture) {
    ImDrawList list(nullptr);  // filled by hand: no drawing calls need the shared data
    int texA = 1;
    const ImTextureID atlas = &texA;
    const ImVec2 white(0.01f, 0.02f), glyph(0.5f, 0.25f);
    const ImU32 solid = IM_COL32(10, 20, 30, 255);
    for (ImVec2 uv : {white, glyph})
        for (ImVec2 p : {ImVec2(0, 0), ImVec2(40, 0), ImVec2(0, 40)}) list.VtxBuffer.push_back({p, uv, solid});
    for (ImDrawIdx i = 0; i < 6; ++i) list.IdxBuffer.push_back(i);
    ImDrawCmd cmd;
    cmd.ClipRect = ImVec4(10, 5, 30, 100);
    cmd.TextureId = atlas;
    cmd.ElemCount = 6;
    list.CmdBuffer.push_back(cmd);
    cmd.ClipRect = ImVec4(50, 0, 50, 10);  // empty: draws nothing
    list.CmdBuffer.push_back(cmd);

    const auto pieces = UiRenderer::Pieces(list, atlas, white);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].run.look, Look::Opaque);
    EXPECT_EQ(pieces[0].texture, ImTextureID{});  // flat colour samples nothing
    EXPECT_EQ(pieces[1].run.look, Look::Textured);
    EXPECT_EQ(pieces[1].texture, atlas);
    for (const auto& p : pieces) {
        EXPECT_EQ(p.command, 0);
        EXPECT_EQ(p.box.x, 10);
        EXPECT_EQ(p.box.y, 5);
        EXPECT_EQ(p.box.z, 30);
        EXPECT_EQ(p.box.w, 40);
        EXPECT_EQ(p.extent.x, 0) << "the extent is the triangles' own";
        EXPECT_EQ(p.extent.z, 40);
    }
}

// Adds a command drawing the rectangle lo-hi as two triangles, clipped to `clip`, its vertices
// after the list's others (as ImGui's vertex offsets place them).
void AddRectCommand(ImDrawList& list, ImVec2 lo, ImVec2 hi, ImVec4 clip) {
    ImDrawCmd cmd;
    cmd.ClipRect = clip;
    cmd.VtxOffset = static_cast<unsigned>(list.VtxBuffer.Size);
    cmd.IdxOffset = static_cast<unsigned>(list.IdxBuffer.Size);
    cmd.ElemCount = 6;
    for (ImVec2 p : {lo, ImVec2(hi.x, lo.y), hi, ImVec2(lo.x, hi.y)}) list.VtxBuffer.push_back({p, {0, 0}, IM_COL32_WHITE});
    for (ImDrawIdx i : {0, 1, 2, 0, 2, 3}) list.IdxBuffer.push_back(i);
    list.CmdBuffer.push_back(cmd);
}

TEST(UiRendererTest, PiecesOfALookInARowBecomeOneDrawWhereTheirClipsCutNothing) {
    using Scissor = UiRenderer::Scissor;
    const UiRenderer::Framebuffer frame{{0, 0}, {1, 1}, 100, 100};
    const Scissor whole{0, 0, 100, 100};
    const ImVec4 screen(0, 0, 100, 100);
    struct Rect {
        ImVec2 lo, hi;
        ImVec4 clip;
    };
    const Rect rects[] = {
        {{0, 0}, {10, 10}, screen},
        {{20, 0}, {30, 10}, ImVec4(15, 0, 35, 20)},       // its clip holds it
        {{40, 0}, {50, 10}, ImVec4(40, 0, 45, 10)},       // its clip cuts it
        {{60, 0}, {70.2f, 10}, ImVec4(60, 0, 70.5f, 10)},  // the clip's last column is cut off
        {{80, 0}, {90, 10}, screen},
    };
    ImDrawList list(nullptr);
    for (const Rect& r : rects) AddRectCommand(list, r.lo, r.hi, r.clip);
    const auto piece = [&](int command, Look look) {
        const Rect& r = rects[command];
        return UiRenderer::Piece{command, {0, 6, look}, {}, {}, ImVec4(r.lo.x, r.lo.y, r.hi.x, r.hi.y)};
    };
    struct Expected {
        unsigned first, count;
        Look look;
        Scissor scissor;
    };
    struct Case {
        const char* what;
        std::vector<UiRenderer::Piece> ordered;
        std::vector<Expected> draws;
    };
    const Case cases[] = {
        {"boxes held by their clips join", {piece(0, Look::Opaque), piece(1, Look::Opaque), piece(4, Look::Opaque)},
         {{0, 18, Look::Opaque, whole}}},
        {"a box its clip cuts keeps the clip",
         {piece(0, Look::Opaque), piece(2, Look::Opaque), piece(4, Look::Opaque)},
         {{0, 6, Look::Opaque, whole}, {6, 6, Look::Opaque, {40, 90, 5, 10}}, {12, 6, Look::Opaque, whole}}},
        {"a clip is taken in whole pixels", {piece(3, Look::Flat)}, {{0, 6, Look::Flat, {60, 90, 10, 10}}}},
        {"another look is another draw", {piece(0, Look::Opaque), piece(1, Look::Flat), piece(4, Look::Flat)},
         {{0, 6, Look::Opaque, whole}, {6, 12, Look::Flat, whole}}},
    };
    for (const Case& c : cases) {
        std::vector<uint32_t> indices;
        const auto draws = UiRenderer::Draws(list, c.ordered, frame, indices);
        ASSERT_EQ(draws.size(), c.draws.size()) << c.what;
        for (size_t i = 0; i < draws.size(); ++i) {
            EXPECT_EQ(draws[i].first, c.draws[i].first) << c.what << ", draw " << i;
            EXPECT_EQ(draws[i].count, c.draws[i].count) << c.what << ", draw " << i;
            EXPECT_EQ(draws[i].look, c.draws[i].look) << c.what << ", draw " << i;
            EXPECT_TRUE(draws[i].scissor == c.draws[i].scissor) << c.what << ", draw " << i;
        }
        // The shared indices reach each piece's own vertices, in drawing order.
        ASSERT_EQ(indices.size(), 6 * c.ordered.size()) << c.what;
        for (size_t p = 0; p < c.ordered.size(); ++p)
            EXPECT_EQ(indices[6 * p + 2], 4u * static_cast<unsigned>(c.ordered[p].command) + 2) << c.what << ", piece " << p;
    }
}

}  // namespace
}  // namespace wm::test
