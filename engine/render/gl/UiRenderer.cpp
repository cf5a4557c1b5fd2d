/*
 * Render sets the OpenGL state once, then takes each draw list through Pieces, Order and Draws,
 * uploads its vertices with the rebuilt indices, and issues the resulting draws. Those three steps
 * only compute on the list's data and make no OpenGL calls. Boxes stay in ImGui's coordinates
 * until Draws turns them into framebuffer pixels. Lists are handled one after another, so nothing
 * is reordered or merged across them. Afterwards blending and the scissor test are off, and so are
 * depth testing and culling.
 */
#include "engine/render/gl/UiRenderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace wm {

namespace {

// Both programs share this vertex shader. Its three locations must match the Attribute calls in
// the constructor.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kTextured = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

// Gives the same colour as the textured shader does at a white pixel, because white times the
// vertex colour is the vertex colour.
constexpr const char* kFlat = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

constexpr uint32_t kAlphaMask = 0xFFu << IM_COL32_A_SHIFT;

// The exact comparison works because ImGui copies the white pixel's coordinates unchanged into the
// vertices of plain fills. With all three corners there, the whole triangle samples that one
// point. Likewise three corners of full alpha leave no translucent pixel between them, while a
// soft edge that fades to alpha 0 makes its triangles Flat.
UiRenderer::Look LookOf(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c, bool atlas, ImVec2 white) {
    const auto isWhite = [white](const ImDrawVert& v) { return v.uv.x == white.x && v.uv.y == white.y; };
    if (!atlas || !isWhite(a) || !isWhite(b) || !isWhite(c)) return UiRenderer::Look::Textured;
    const bool opaque = (a.col & kAlphaMask) == kAlphaMask && (b.col & kAlphaMask) == kAlphaMask &&
                        (c.col & kAlphaMask) == kAlphaMask;
    return opaque ? UiRenderer::Look::Opaque : UiRenderer::Look::Flat;
}

struct Box {
    // Starts inside out, so the first point taken becomes both corners.
    ImVec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    void Take(ImVec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
};

// The attribute remembers whichever GL_ARRAY_BUFFER is bound at this call, so the vertex buffer
// must be bound before it.
void Attribute(GLuint index, GLint size, GLenum type, bool normalised, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised ? GL_TRUE : GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

UiRenderer::UiRenderer()
    : textured_(std::make_unique<GlProgram>(kVertex, kTextured)), flat_(std::make_unique<GlProgram>(kVertex, kFlat)) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array is bound first so that it records the index buffer's binding; SetUp then
    // gets the index buffer back by binding the vertex array alone.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    Attribute(0, 2, GL_FLOAT, false, offsetof(ImDrawVert, pos));
    Attribute(1, 2, GL_FLOAT, false, offsetof(ImDrawVert, uv));
    Attribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(ImDrawVert, col));
    glBindVertexArray(0);
}

// The context must still be current when the renderer is destroyed.
UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

// Neighbouring triangles of one look grow the same run, and the order is kept: Opaque, Opaque,
// Textured, Opaque gives runs of 6, 3 and 3 indices starting at 0, 6 and 9.
std::vector<UiRenderer::Run> UiRenderer::Runs(const ImDrawVert* vertices, const ImDrawIdx* indices, unsigned count,
                                              bool atlas, ImVec2 whiteUv) {
    std::vector<Run> runs;
    // Written as a sum because `count - 2` would wrap round for an empty command. Leftover indices
    // short of a triangle are ignored.
    for (unsigned i = 0; i + 2 < count; i += 3) {
        const Look look = LookOf(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], atlas, whiteUv);
        if (!runs.empty() && runs.back().look == look)
            runs.back().count += 3;
        else
            runs.push_back({i, 3, look});
    }
    return runs;
}

std::vector<UiRenderer::Piece> UiRenderer::Pieces(const ImDrawList& list, ImTextureID atlas, ImVec2 white) {
    std::vector<Piece> pieces;
    for (int c = 0; c < list.CmdBuffer.Size; ++c) {
        const ImDrawCmd& cmd = list.CmdBuffer[c];
        const ImVec4& clip = cmd.ClipRect;
        if (cmd.UserCallback || clip.z <= clip.x || clip.w <= clip.y) continue;  // the game sets no callbacks
        const ImDrawVert* vertices = list.VtxBuffer.Data + cmd.VtxOffset;
        const ImDrawIdx* indices = list.IdxBuffer.Data + cmd.IdxOffset;
        // A command with any texture but the atlas comes back as a single Textured run.
        for (const Run& run : Runs(vertices, indices, cmd.ElemCount, cmd.GetTexID() == atlas, white)) {
            Box box;
            for (unsigned i = run.first; i < run.first + run.count; ++i) box.Take(vertices[indices[i]].pos);
            const ImVec4 within(std::max(box.lo.x, clip.x), std::max(box.lo.y, clip.y), std::min(box.hi.x, clip.z),
                                std::min(box.hi.y, clip.w));
            // The clipped box serves Order's overlap test, while the unclipped extent lets Draws
            // see whether the clip cuts anything.
            pieces.push_back({c, run, within, run.look == Look::Textured ? cmd.GetTexID() : ImTextureID{},
                              ImVec4(box.lo.x, box.lo.y, box.hi.x, box.hi.y)});
        }
    }
    return pieces;
}

// Keeps the picture by never moving a piece ahead of one it touches. For two separate buttons
// given as box, label, box, label, the second box passes the first label and joins the first box,
// and the second label joins the first, leaving two groups instead of four. Each piece may be
// compared with all those before it, so the cost grows with the square of their number.
std::vector<UiRenderer::Piece> UiRenderer::Order(const std::vector<Piece>& pieces) {
    // Boxes that only touch count as overlapping: an edge pixel may belong to either.
    const auto touch = [](const ImVec4& a, const ImVec4& b) { return a.x <= b.z && b.x <= a.z && a.y <= b.w && b.y <= a.w; };
    const auto alike = [](const Piece& a, const Piece& b) { return a.run.look == b.run.look && a.texture == b.texture; };
    std::vector<std::vector<size_t>> groups;  // pieces by index, alike within a group
    for (size_t p = 0; p < pieces.size(); ++p) {
        std::vector<size_t>* join = nullptr;
        for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
            // Tested before the overlap, because joining a group that the piece touches is fine:
            // it is appended and so still drawn after it. Going on to an earlier group would not
            // be. Later matches overwrite `join`, which leaves the earliest one reachable.
            if (alike(pieces[g->front()], pieces[p])) join = &*g;
            if (std::any_of(g->begin(), g->end(), [&](size_t o) { return touch(pieces[o].box, pieces[p].box); })) break;
        }
        if (join)
            join->push_back(p);
        else
            groups.push_back({p});
    }
    std::vector<Piece> ordered;
    for (const auto& g : groups)
        for (size_t p : g) ordered.push_back(pieces[p]);
    return ordered;
}

void UiRenderer::SetUp(const ImDrawData& data) {
    // For an 800 by 600 display at the origin, the matrix below sends x from 0..800 to -1..1 and y
    // from 0..600 to 1..-1, which turns the picture upright.
    const float l = data.DisplayPos.x, r = data.DisplayPos.x + data.DisplaySize.x;
    const float t = data.DisplayPos.y, b = data.DisplayPos.y + data.DisplaySize.y;
    // ImGui's pixels run down from the top left.
    const glm::mat4 projection(glm::vec4(2 / (r - l), 0, 0, 0), glm::vec4(0, 2 / (t - b), 0, 0), glm::vec4(0, 0, -1, 0),
                               glm::vec4((r + l) / (l - r), (t + b) / (b - t), 0, 1));
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 drawn over 1 gives 0.5
    // + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    // Drawing order alone decides what lies on top.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_SCISSOR_TEST);
    glViewport(0, 0, static_cast<GLsizei>(data.DisplaySize.x * data.FramebufferScale.x),
               static_cast<GLsizei>(data.DisplaySize.y * data.FramebufferScale.y));
    for (GlProgram* p : {textured_.get(), flat_.get()}) {
        p->Use();
        p->Set("uProjection", projection);
    }
    textured_->Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);  // not part of the vertex array's state
}

namespace {

// OpenGL counts rows from the bottom, so the clip's lower edge gives y: at scale 1 on 600 rows, a
// clip from (10, 20) to (110, 70) becomes x 10, y 530, 100 by 50.
UiRenderer::Scissor ScissorOf(const ImVec4& clip, const UiRenderer::Framebuffer& f) {
    const ImVec2 lo((clip.x - f.offset.x) * f.scale.x, (clip.y - f.offset.y) * f.scale.y);
    const ImVec2 hi((clip.z - f.offset.x) * f.scale.x, (clip.w - f.offset.y) * f.scale.y);
    return {static_cast<GLint>(lo.x), static_cast<GLint>(static_cast<float>(f.height) - hi.y),
            static_cast<GLsizei>(hi.x - lo.x), static_cast<GLsizei>(hi.y - lo.y)};
}

// Whether every pixel triangles within `extent` may cover lies inside the scissor.
bool Inside(const ImVec4& extent, const UiRenderer::Scissor& s, const UiRenderer::Framebuffer& f) {
    // The edges keep their fractions while the scissor was cut to whole pixels, so a triangle even
    // part of a pixel over the edge keeps its clip.
    const float left = (extent.x - f.offset.x) * f.scale.x, right = (extent.z - f.offset.x) * f.scale.x;
    const float bottom = static_cast<float>(f.height) - (extent.w - f.offset.y) * f.scale.y;
    const float top = static_cast<float>(f.height) - (extent.y - f.offset.y) * f.scale.y;
    return left >= static_cast<float>(s.x) && right <= static_cast<float>(s.x + s.width) &&
           bottom >= static_cast<float>(s.y) && top <= static_cast<float>(s.y + s.height);
}

}  // namespace

std::vector<UiRenderer::Draw> UiRenderer::Draws(const ImDrawList& list, const std::vector<Piece>& ordered,
                                                const Framebuffer& frame, std::vector<uint32_t>& indices) {
    // Pieces their clip does not cut all take this one rectangle, which lets them compare equal
    // and merge below.
    const Scissor whole{0, 0, frame.width, frame.height};
    std::vector<Draw> draws;
    for (const Piece& piece : ordered) {
        const ImDrawCmd& cmd = list.CmdBuffer[piece.command];
        const ImDrawIdx* from = list.IdxBuffer.Data + cmd.IdxOffset + piece.run.first;
        const auto first = static_cast<unsigned>(indices.size());
        // Adding the vertex offset lets pieces of different commands share one index list. The sum
        // is kept in 32 bits, since offset 70000 plus index 5 would not fit in 16.
        for (unsigned i = 0; i < piece.run.count; ++i) indices.push_back(cmd.VtxOffset + from[i]);
        const Scissor clip = ScissorOf(cmd.ClipRect, frame);
        const Draw draw{first, piece.run.count, piece.run.look, piece.texture,
                        Inside(piece.extent, clip, frame) ? whole : clip};
        Draw* last = draws.empty() ? nullptr : &draws.back();
        // Extending the count is enough, because this piece's indices were appended directly
        // behind those of the last draw.
        if (last && last->look == draw.look && last->texture == draw.texture && last->scissor == draw.scissor)
            last->count += draw.count;
        else
            draws.push_back(draw);
    }
    return draws;
}

void UiRenderer::Render(const ImDrawData& data) {
    const int height = static_cast<int>(data.DisplaySize.y * data.FramebufferScale.y);
    // Returns before any state changes; SetUp would otherwise divide by a zero size.
    if (data.DisplaySize.x <= 0 || height <= 0) return;
    SetUp(data);
    const ImTextureID atlas = ImGui::GetIO().Fonts->TexID;
    const ImVec2 white = ImGui::GetIO().Fonts->TexUvWhitePixel;
    const Framebuffer frame{data.DisplayPos, data.FramebufferScale,
                            static_cast<int>(data.DisplaySize.x * data.FramebufferScale.x), height};
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        indices_.clear();
        const std::vector<Draw> draws = Draws(list, Order(Pieces(list, atlas, white)), frame, indices_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_STREAM_DRAW);
        // Both start empty for each list, so its first draw sets the scissor, and its first
        // textured draw binds a texture, whatever was there before.
        std::optional<Scissor> scissor;
        std::optional<ImTextureID> bound;
        for (const Draw& draw : draws) {
            if (scissor != draw.scissor) {
                glScissor(draw.scissor.x, draw.scissor.y, draw.scissor.width, draw.scissor.height);
                scissor = draw.scissor;
            }
            if (draw.look == Look::Textured && bound != draw.texture) {
                glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(reinterpret_cast<intptr_t>(draw.texture)));
                bound = draw.texture;
            }
            Issue(draw);
        }
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void UiRenderer::Issue(const Draw& draw) {
    (draw.look == Look::Textured ? textured_ : flat_)->Use();
    // At full alpha blending would only replace the old colour, so leaving it off gives the same
    // pixels.
    draw.look == Look::Opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    // With an index buffer bound, this argument is a byte offset into it: first index 6 gives 24.
    const auto at = reinterpret_cast<const void*>(static_cast<uintptr_t>(draw.first) * sizeof(uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT, at);
}

}  // namespace wm
