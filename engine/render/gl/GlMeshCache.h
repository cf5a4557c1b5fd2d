#pragma once
// Meshes uploaded to the graphics card once, and the buffer that coloured ribbons and
// quads are streamed through each frame.

#include <map>

#include <GL/glew.h>

#include "engine/render/Mesh.h"
#include "engine/render/gl/LineGeometry.h"

namespace wm {

class GlMeshCache {
public:
    GlMeshCache();
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // Binds the mesh's vertex array and returns its index count.
    GLsizei Bind(const Mesh& mesh);
    // Uploads `mesh` into the streaming buffer and draws its triangles.
    void DrawColored(const ColoredMesh& mesh);

private:
    struct Uploaded {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei count = 0;
    };
    std::map<const Mesh*, Uploaded> meshes_;
    GLuint streamVao_ = 0, streamVbo_ = 0, streamIbo_ = 0;
};

}  // namespace wm
