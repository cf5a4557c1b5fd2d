#pragma once
// Draws Dear ImGui's draw data. Most of the UI is flat colour, which ImGui draws through the
// white pixel of its font atlas; a software rasteriser pays for that texture lookup, and for
// blending, on every pixel. So each draw command is split, in order, into runs of triangles:
// those that take only the white pixel are drawn without the lookup, and those of them that
// are fully opaque without blending. A run then moves up to an earlier run of its kind when
// nothing it passes over overlaps it on the screen (a row of buttons draws its boxes, then its
// labels), because every change of program costs the rasteriser more than a button's pixels.
// The picture is the same. Needs a current OpenGL context.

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
    // The same runs in drawing order: each joins the earliest run of its look that it can reach
    // without passing a run whose box on the screen touches its own.
    static std::vector<Run> Order(const std::vector<Run>& runs, const ImDrawVert* vertices, const ImDrawIdx* indices);

private:
    void SetUp(const ImDrawData& data);
    // Reorders the indices of every command of the list into `indices_` and notes its draws.
    void PlanList(const ImDrawList& list, ImTextureID atlas, ImVec2 white);
    void DrawRun(const Run& run, const ImDrawCmd& cmd);

    std::unique_ptr<GlProgram> textured_, flat_;
    std::vector<ImDrawIdx> indices_;            // the list's indices in drawing order
    std::vector<std::vector<Run>> draws_;       // per command, its draws within `indices_`
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
};

}  // namespace wm
