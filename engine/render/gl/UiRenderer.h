#pragma once
// Draws Dear ImGui's draw data. Most of the UI is flat colour, which ImGui draws through the
// white pixel of its font atlas; a software rasteriser pays for that texture lookup, and for
// blending, on every pixel. So each draw command is split, in order, into runs of triangles:
// those that take only the white pixel are drawn without the lookup, and those of them that
// are fully opaque without blending. A run then moves up to an earlier run of its kind, in its
// command or another, when nothing it passes overlaps it on the screen (a row of buttons draws
// its boxes, then its labels), because every change of program costs the rasteriser more than
// a button's pixels. Pieces in a row of one look then go to the rasteriser as one draw, over a
// shared index list, wherever their command's clip cuts none of their pixels.
// The picture is the same. Needs a current OpenGL context.

#include <cstdint>
#include <memory>
#include <vector>

#include <GL/glew.h>
#include <imgui.h>

#include "engine/render/gl/GlProgram.h"

namespace wm {

class UiRenderer {
public:
    enum class Look { Textured, Flat, Opaque };
    struct Run {
        unsigned first = 0, count = 0;  // indices within the command
        Look look = Look::Textured;
    };

    // Throws std::runtime_error when the shaders do not build.
    UiRenderer();
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Render(const ImDrawData& data);

    // The runs of one command's `count` indices from `indices` into `vertices`; `atlas`: the
    // command samples the font atlas, whose white pixel is at `whiteUv`.
    static std::vector<Run> Runs(const ImDrawVert* vertices, const ImDrawIdx* indices, unsigned count, bool atlas,
                                 ImVec2 whiteUv);
    // A run of one command of a draw list, with the box on the screen it may touch (its
    // triangles' extent within the command's clip) and the texture it samples, if any.
    struct Piece {
        int command = 0;
        Run run;
        ImVec4 box;
        ImTextureID texture{};
        ImVec4 extent{};  // its triangles' own, before the clip
    };
    // The runs of every command of the list.
    static std::vector<Piece> Pieces(const ImDrawList& list, ImTextureID atlas, ImVec2 whiteUv);
    // The pieces in drawing order: each joins the earliest group of its look and texture that it
    // reaches without passing a piece whose box touches its own.
    static std::vector<Piece> Order(const std::vector<Piece>& pieces);

    // A rectangle of framebuffer pixels, from the bottom left.
    struct Scissor {
        GLint x = 0, y = 0;
        GLsizei width = 0, height = 0;
        bool operator==(const Scissor&) const = default;
    };
    // Where ImGui's coordinates (y down) fall on a framebuffer `height` pixels high.
    struct Framebuffer {
        ImVec2 offset, scale;
        int width = 0, height = 0;
    };
    // One call to the rasteriser: `count` of the shared indices from `first`.
    struct Draw {
        unsigned first = 0, count = 0;
        Look look = Look::Textured;
        ImTextureID texture{};
        Scissor scissor;
    };
    // The ordered pieces of the list as draws, their indices (with each command's vertex offset)
    // appended to `indices`. A piece keeps its command's clip only where that clip cuts it.
    static std::vector<Draw> Draws(const ImDrawList& list, const std::vector<Piece>& ordered, const Framebuffer& frame,
                                   std::vector<uint32_t>& indices);

private:
    void SetUp(const ImDrawData& data);
    void Issue(const Draw& draw);

    std::unique_ptr<GlProgram> textured_, flat_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<uint32_t> indices_;  // kept between frames, so that drawing allocates nothing
};

}  // namespace wm
