#pragma once
// Meshes uploaded to the graphics card once, and the buffer that coloured ribbons and
// quads are streamed through each frame.

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <GL/glew.h>

#include "engine/render/Mesh.h"
#include "engine/render/gl/LineGeometry.h"

namespace wm {

struct StaticBatch;

class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    struct Bound {
        GLsizei count = 0;        // indices to draw
        bool flatFaces = false;   // see HasFlatFaces
    };
    // Binds the mesh's vertex array.
    Bound Bind(const Mesh& mesh);
    // Whether the corners of every triangle share one normal (as uploaded: a vertex
    // without one faces up), so that light is even across each face.
    static bool HasFlatFaces(const Mesh& mesh);
    // The normal of vertex `i` as uploaded.
    static glm::vec3 NormalOf(const Mesh& mesh, size_t i);
    // Indices to draw from the bound element buffer.
    struct Range {
        GLsizei first = 0, count = 0;
    };
    // Binds the batch's vertex array, uploaded the first time its serial is seen; returns its
    // indices, or with `far` those of its coarser shapes.
    Range BindBatch(const StaticBatch& batch, bool far);
    // Frees the upload of a batch that was rebuilt or dropped.
    void ForgetBatch(uint64_t serial);
    // Uploads `mesh` into the streaming buffer and draws its triangles.
    void DrawColored(const ColoredMesh& mesh);

private:
    struct Uploaded {
        GLuint vao = 0, vbo = 0, ibo = 0;
        Bound bound;
        Range far;  // a batch's far indices, after its own
    };
    // A vertex array bound with its two buffers filled; the caller names the attributes.
    static Uploaded Upload(const void* vertices, size_t vertexBytes, const std::vector<uint32_t>& indices);
    static void Free(Uploaded& u);
    std::map<const Mesh*, Uploaded> meshes_;
    std::map<uint64_t, Uploaded> batches_;
    GLuint streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
};

}  // namespace wm
