/*
 * Uploads meshes and static batches to OpenGL the first time they are bound, and from then on only
 * binds the stored vertex array. Upload leaves its array and buffers bound, so the Attribute calls
 * that follow it record the layout there. Meshes are keyed by address and not read again after
 * their first Bind; batches are keyed by serial and stay until ForgetBatch. DrawColored instead
 * refills one shared set of buffers on each call. The OpenGL context must be current throughout,
 * in the destructor too.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <cstddef>
#include <vector>

#include "engine/render/gl/StaticBatches.h"

namespace wm {

namespace {
struct MeshVertex {
    glm::vec3 position, normal;
    glm::vec2 uv;
};

// Takes its data from whichever buffer is bound to GL_ARRAY_BUFFER at the call and records that in
// the bound vertex array, so both must be bound first. The offset is in bytes and travels as a
// pointer because the OpenGL call wants one.
void Attribute(GLuint index, GLint size, GLsizei stride, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}
}  // namespace

GlMeshCache::GlMeshCache() {
    glGenVertexArrays(1, &streamVao_);
    glGenBuffers(1, &streamVbo_);
    glGenBuffers(1, &streamIbo_);
    // The array is bound before the index buffer because it stores that binding; DrawColored
    // relies on it and does not bind the index buffer itself.
    glBindVertexArray(streamVao_);
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, streamIbo_);
    Attribute(0, 3, sizeof(ColoredVertex), offsetof(ColoredVertex, position));
    Attribute(1, 4, sizeof(ColoredVertex), offsetof(ColoredVertex, color));
    glBindVertexArray(0);
}

GlMeshCache::~GlMeshCache() {
    for (auto& [mesh, u] : meshes_) Free(u);
    for (auto& [serial, u] : batches_) Free(u);
    glDeleteVertexArrays(1, &streamVao_);
    glDeleteBuffers(1, &streamVbo_);
    glDeleteBuffers(1, &streamIbo_);
}

GlMeshCache::Uploaded GlMeshCache::Upload(const void* vertices, size_t vertexBytes,
                                          const std::vector<uint32_t>& indices) {
    Uploaded u;
    glGenVertexArrays(1, &u.vao);
    glGenBuffers(1, &u.vbo);
    glGenBuffers(1, &u.ibo);
    glBindVertexArray(u.vao);
    glBindBuffer(GL_ARRAY_BUFFER, u.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, u.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    return u;
}

void GlMeshCache::Free(Uploaded& u) {
    glDeleteVertexArrays(1, &u.vao);
    glDeleteBuffers(1, &u.vbo);
    glDeleteBuffers(1, &u.ibo);
}

glm::vec3 GlMeshCache::NormalOf(const Mesh& mesh, size_t i) {
    return i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
}

bool GlMeshCache::HasFlatFaces(const Mesh& mesh) {
    const std::vector<uint32_t>& t = mesh.triangles;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const glm::vec3 n = NormalOf(mesh, t[i]);
        // The comparison is exact, so normals that differ only by rounding make the mesh not flat.
        // A mesh without triangles counts as flat.
        if (NormalOf(mesh, t[i + 1]) != n || NormalOf(mesh, t[i + 2]) != n) return false;
    }
    return true;
}

GlMeshCache::Bound GlMeshCache::Bind(const Mesh& mesh) {
    auto it = meshes_.find(&mesh);
    if (it == meshes_.end()) {
        std::vector<MeshVertex> vertices(mesh.vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            vertices[i].position = mesh.vertices[i];
            vertices[i].normal = NormalOf(mesh, i);
            // The uv list may be shorter than the vertices or empty; the rest get (0, 0).
            vertices[i].uv = i < mesh.uv.size() ? mesh.uv[i] : glm::vec2(0);
        }
        Uploaded u = Upload(vertices.data(), vertices.size() * sizeof(MeshVertex), mesh.triangles);
        u.bound = {static_cast<GLsizei>(mesh.triangles.size()), HasFlatFaces(mesh)};
        Attribute(0, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
        Attribute(1, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
        Attribute(2, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
        it = meshes_.emplace(&mesh, u).first;
    }
    glBindVertexArray(it->second.vao);
    return it->second.bound;
}

GlMeshCache::Range GlMeshCache::BindBatch(const StaticBatch& batch, bool far) {
    auto it = batches_.find(batch.serial);
    if (it == batches_.end()) {
        // Both index lists go into one buffer over the same vertices, so switching between near
        // and far shapes changes only the range drawn.
        std::vector<uint32_t> indices = batch.indices;
        indices.insert(indices.end(), batch.farIndices.begin(), batch.farIndices.end());
        Uploaded u = Upload(batch.vertices.data(), batch.vertices.size() * sizeof(BatchVertex), indices);
        u.bound.count = static_cast<GLsizei>(batch.indices.size());
        // Counted in indices, not bytes: 300 own and 120 far indices give {300, 120}. Without far
        // indices the range is the batch's own, {0, 300}, so asking for the far shapes still draws
        // it.
        u.far = batch.farIndices.empty() ? Range{0, u.bound.count}
                                         : Range{u.bound.count, static_cast<GLsizei>(batch.farIndices.size())};
        Attribute(0, 3, sizeof(BatchVertex), offsetof(BatchVertex, position));
        Attribute(1, 3, sizeof(BatchVertex), offsetof(BatchVertex, normal));
        Attribute(3, 4, sizeof(BatchVertex), offsetof(BatchVertex, color));
        Attribute(4, 3, sizeof(BatchVertex), offsetof(BatchVertex, emission));
        it = batches_.emplace(batch.serial, u).first;
    }
    glBindVertexArray(it->second.vao);
    return far ? it->second.far : Range{0, it->second.bound.count};
}

void GlMeshCache::ForgetBatch(uint64_t serial) {
    // A serial that was never uploaded is ignored.
    if (auto it = batches_.find(serial); it != batches_.end()) {
        Free(it->second);
        batches_.erase(it);
    }
}

void GlMeshCache::DrawColored(const ColoredMesh& mesh) {
    if (mesh.indices.empty()) return;
    glBindVertexArray(streamVao_);
    // Unlike the index buffer, this binding is not part of the vertex array, so it must be made
    // again before the vertices are filled.
    glBindBuffer(GL_ARRAY_BUFFER, streamVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(ColoredVertex)),
                 mesh.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint32_t)),
                 mesh.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
}

}  // namespace wm
