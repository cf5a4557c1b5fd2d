#include "engine/render/gl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Frustum.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/gl/ParticleGeometry.h"
#include "engine/render/gl/StaticBatches.h"

namespace wm {

namespace {

using VideoFrames = std::map<const Texture*, long>;

// The picture of every prepared video, so that a material showing it draws its frame.
VideoFrames CollectVideoFrames() {
    VideoFrames frames;
    for (VideoPlayer* p : World::FindObjectsOfType<VideoPlayer>())
        if (p->isActiveAndEnabled() && p->texture()) frames[p->texture().get()] = std::max(0L, p->frame());
    return frames;
}

const Mesh* MeshOf(Renderer* r) {
    if (auto* m = dynamic_cast<MeshRenderer*>(r)) return m->mesh.get();
    if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) return s->sharedMesh.get();
    return nullptr;
}

bool Drawn(const Renderer* r, const Camera& camera) {
    return r->isActiveAndEnabled() && camera.DrawsLayer(r->gameObject()->layer());
}

void AddSurfaces(Renderer* r, const Mesh* mesh, const Camera& camera, const Frustum& view, const VideoFrames& videos,
                 DrawList& list) {
    const Bounds bounds = r->bounds();
    const bool inView = view.MayShow(bounds);
    const float distance = glm::length(bounds.center - camera.transform()->position());
    const glm::mat4 model = r->transform()->localToWorldMatrix();
    // Every material draws the whole mesh: extra ones (glow, outline) lie over the first.
    for (const auto& material : r->sharedMaterials()) {
        if (!material) continue;
        DrawItem item{mesh, model, SurfaceStyle::Of(*material), -1, distance};
        // A shell grows by pixels on the screen, so it may show round a mesh just out of view.
        if (!item.style.visible || (!inView && !item.style.outline)) continue;
        if (auto v = videos.find(item.style.texture.get()); item.style.texture && v != videos.end())
            item.videoFrame = v->second;
        (item.style.transparent || item.style.outline ? list.blended : list.opaque).push_back(std::move(item));
    }
}

// Whether the batch's coarser shapes stray by less than half a pixel wherever it is, measured at
// the middle of the view (at its sides, where the lens stretches the picture, up to about a pixel).
// `pixelPerMetre`: a pixel's height one metre from the eye.
bool FarEnough(const StaticBatch& batch, glm::vec3 eye, float pixelPerMetre) {
    if (batch.farIndices.empty()) return false;
    const glm::vec3 gap = glm::max(glm::abs(eye - batch.bounds.center) - batch.bounds.extents, glm::vec3(0));
    return batch.farError < glm::length(gap) * pixelPerMetre / 2;
}

void AddBatches(const StaticBatches& batches, const Camera& camera, const Frustum& view, DrawList& list) {
    const glm::vec3 eye = camera.transform()->position();
    const float pixelPerMetre =
        2 * std::tan(glm::radians(camera.fieldOfView) / 2) / static_cast<float>(camera.pixelHeight());
    for (const auto& [key, batch] : batches.batches()) {
        if (!camera.DrawsLayer(batch.layer) || !view.MayShow(batch.bounds)) continue;
        DrawItem item{nullptr, glm::mat4(1), SurfaceStyle{}, -1, glm::length(batch.bounds.center - eye), &batch};
        item.far = FarEnough(batch, eye, pixelPerMetre);
        list.opaque.push_back(std::move(item));
    }
}

}  // namespace

DrawList DrawList::Collect(const Camera& camera, const StaticBatches* batches) {
    DrawList list;
    const VideoFrames videos = CollectVideoFrames();
    const Frustum view(camera.projectionMatrix() * camera.worldToCameraMatrix());
    if (batches) AddBatches(*batches, camera, view, list);
    for (Renderer* r : World::FindObjectsOfType<Renderer>()) {
        if (!Drawn(r, camera) || (batches && batches->Covers(r))) continue;
        if (auto* line = dynamic_cast<LineRenderer*>(r)) {
            LineGeometry::Append(*line, camera.transform()->position(), list.lines);
        } else if (const Mesh* mesh = MeshOf(r)) {
            AddSurfaces(r, mesh, camera, view, videos, list);
        }
    }
    const Transform* eye = camera.transform();
    for (ParticleSystem* system : World::FindObjectsOfType<ParticleSystem>())
        if (system->gameObject()->activeInHierarchy() && camera.DrawsLayer(system->gameObject()->layer()))
            ParticleGeometry::Append(*system, eye->right(), eye->up(), list.particles);
    // Outlines of equal distance stay after the surface they ring: the sorts are stable.
    std::stable_sort(list.opaque.begin(), list.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    std::stable_sort(list.blended.begin(), list.blended.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    return list;
}

}  // namespace wm
