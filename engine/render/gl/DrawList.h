#pragma once
// What one camera draws this frame, in drawing order: opaque surfaces front to back,
// then blended ones (and outline shells) back to front, the ribbons of line renderers and
// the quads of particle systems.
// Only enabled renderers and systems in active objects on a layer the camera draws are taken,
// and of surfaces only those whose bounds reach into the camera's view. Surfaces that static
// batches draw are left out for their batches, which are taken like surfaces; a batch far
// enough away that its coarser round shapes differ by less than half a pixel is drawn with them.

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/LineGeometry.h"
#include "engine/render/gl/SurfaceStyle.h"

namespace wm {

struct StaticBatch;
class StaticBatches;

struct DrawItem {
    const Mesh* mesh = nullptr;
    glm::mat4 model{1};
    SurfaceStyle style;
    long videoFrame = -1;  // the texture is a video's picture, at this frame
    float distance = 0;    // from the camera to the centre of the renderer's bounds
    const StaticBatch* batch = nullptr;  // drawn instead of the mesh, already in world space
    bool far = false;                    // the batch drawn with its coarser round shapes
};

struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> blended;
    ColoredMesh lines;
    ColoredMesh particles;

    static DrawList Collect(const Camera& camera, const StaticBatches* batches = nullptr);
    bool empty() const { return opaque.empty() && blended.empty() && lines.indices.empty() && particles.indices.empty(); }
};

}  // namespace wm
