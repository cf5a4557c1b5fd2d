/*
 * Follows every renderer from frame to frame and merges those that hold still. Update refreshes an
 * entry per suitable renderer, counts its unchanged frames, and marks a patch as dirty when a
 * surface joins or leaves it. Only at the end does it rebuild the dirty patches, so Covers and
 * batches() agree once Update has returned. Serials of replaced batches pile up until TakeRetired
 * hands them over.
 */
#include "engine/render/gl/StaticBatches.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/DrawList.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/SurfaceStyle.h"

namespace wm {

namespace {
// How far a surface's coarser shape strays from its own, in metres: its axes stay square to each
// other (scaled and turned, not sheared), so each axis stretches the mesh's error by its length.
float FarError(const Mesh::Coarser& coarser, const glm::mat4& model) {
    float error = 0;
    // An error of 0.004 along an axis scaled by 3 becomes 0.012 metres, which is above kFarError,
    // so that surface would keep its full shape in the far list.
    for (int axis = 0; axis < 3; ++axis) error = std::max(error, coarser.error[axis] * glm::length(glm::vec3(model[axis])));
    return error;
}

Bounds Union(const Bounds& a, const Bounds& b) { return Bounds::FromMinMax(glm::min(a.min(), b.min()), glm::max(a.max(), b.max())); }
}  // namespace

std::optional<StaticBatches::Inputs> StaticBatches::InputsOf(Renderer* renderer, bool sceneLit) {
    auto* r = dynamic_cast<MeshRenderer*>(renderer);
    if (!r || !r->mesh || !r->isActiveAndEnabled()) return std::nullopt;
    // Extra materials lie over the first in drawing order, which a batch would not keep.
    const auto& materials = r->sharedMaterials();
    if (materials.size() != 1 || !materials.front()) return std::nullopt;
    const Material& m = *materials.front();
    // The stamps stand in for comparing the whole material and the chain of transforms, which
    // keeps the check for an unchanged renderer cheap.
    return Inputs{r->mesh.get(), &m, m.stamp(), r->transform()->chainStamp(), r->gameObject()->layer(), sceneLit};
}

// Expects a renderer that InputsOf has accepted, since it uses the mesh and the first material
// without checking them.
bool StaticBatches::Batchable(const MeshRenderer& r, bool sceneLit, Surface& out) {
    DrawItem item{r.mesh.get(), r.transform()->localToWorldMatrix(), SurfaceStyle::Of(*r.sharedMaterials().front())};
    const SurfaceStyle& s = item.style;
    // A batch is one opaque draw with colours in its corners, so it has no room for a surface's
    // own texture or mask, for blending or for an outline pass.
    if (!s.visible || s.transparent || s.outline || s.texture || s.mask) return false;
    out.mesh = item.mesh;
    out.model = item.model;
    out.color = {s.color.r, s.color.g, s.color.b, s.color.a};
    out.emission = s.emission;
    out.layer = r.gameObject()->layer();
    out.features = SurfaceFeatures::Of(item, sceneLit, GlMeshCache::HasFlatFaces(*item.mesh));
    // Set before KeyOf reads the features, so that the key names the shader that takes colours
    // from the corners.
    out.features.batched = true;
    out.bounds = r.bounds();
    return true;
}

bool StaticBatches::SurfaceOf(Renderer* renderer, const Inputs& inputs, const Entry* known, Surface& out) {
    // Only surfaces that may join a batch have entries.
    if (known && known->inputs == inputs) {
        out = known->surface;
        return true;
    }
    // The cast holds because InputsOf gives inputs only for a MeshRenderer.
    return Batchable(static_cast<const MeshRenderer&>(*renderer), inputs.sceneLit, out);
}

StaticBatches::Key StaticBatches::KeyOf(const Surface& s) const {
    // Rounds down rather than towards zero: x 40 falls in cell 2, 3 in cell 0 and -3 in cell -1.
    // Truncating would put -3 and 3 together and make the cell at the origin twice as wide.
    const auto cell = [](float v) { return static_cast<int>(std::floor(v / kCellSize)); };
    return {cell(s.bounds.center.x), cell(s.bounds.center.z), s.layer, s.features.Key()};
}

void StaticBatches::Update(bool sceneLit) {
    ++updates_;
    const std::vector<Renderer*> renderers = World::FindObjectsOfType<Renderer>();
    for (size_t i = 0; i < renderers.size(); ++i) {
        const auto it = entries_.find(renderers[i]);
        const std::optional<Inputs> inputs = InputsOf(renderers[i], sceneLit);
        Surface now;
        // A renderer that stops qualifying, for instance because it is hidden, loses its entry and
        // has to settle from the start when it returns.
        if (!inputs || !SurfaceOf(renderers[i], *inputs, it != entries_.end() ? &it->second : nullptr, now)) {
            if (it != entries_.end()) {
                Leave(it->second);
                entries_.erase(it);
            }
            continue;
        }
        Entry& e = it != entries_.end() ? it->second : entries_[renderers[i]];
        e.inputs = *inputs;
        e.seen = updates_;
        e.order = i;
        // A new entry has a count of 0, which keeps its blank surface from being compared. Inputs
        // may change without resetting the count, as long as the surface they lead to is equal.
        if (e.steadyFrames > 0 && e.surface == now) {
            ++e.steadyFrames;
        } else {
            Leave(e);
            e.surface = now;
            e.steadyFrames = 1;
        }
        // The count is 1 in the frame a surface first appears or changes, so it passes 10 after
        // ten further unchanged frames.
        if (!e.batched && e.steadyFrames > kSettleFrames) {
            e.batched = true;
            e.key = KeyOf(e.surface);
            dirty_.push_back(e.key);
        }
    }
    // Renderers that are gone.
    for (auto it = entries_.begin(); it != entries_.end();) {
        // An entry not touched in this update belongs to a renderer that was not found. Its
        // pointer may dangle by now and serves only as a key.
        if (it->second.seen == updates_) {
            ++it;
            continue;
        }
        Leave(it->second);
        it = entries_.erase(it);
    }
    std::sort(dirty_.begin(), dirty_.end());
    // Removes neighbouring duplicates, hence the sort before it: a patch that five surfaces leave
    // in one frame is rebuilt once.
    dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
    for (const Key& key : dirty_) Rebuild(key);
    dirty_.clear();
}

// Only marks the patch. The old batch still holds the surface until the rebuild at the end of the
// same Update.
void StaticBatches::Leave(Entry& entry) {
    if (!entry.batched) return;
    entry.batched = false;
    dirty_.push_back(entry.key);
}

void StaticBatches::Rebuild(const Key& key) {
    if (auto old = batches_.find(key); old != batches_.end()) {
        // Retired before the check for members, so a patch that has lost its last surface also has
        // its upload dropped.
        retired_.push_back(old->second.serial);
        batches_.erase(old);
    }
    std::vector<const Entry*> members;
    for (const auto& [renderer, e] : entries_)
        if (e.batched && e.key == key) members.push_back(&e);
    if (members.empty()) return;
    // The entries come out of a hash map in no dependable order.
    std::sort(members.begin(), members.end(), [](const Entry* a, const Entry* b) { return a->order < b->order; });

    StaticBatch& batch = batches_[key];
    batch.serial = ++serials_;
    // Layer and features are part of the key, so the first member's values hold for them all.
    batch.layer = members.front()->surface.layer;
    batch.features = members.front()->surface.features;
    // Starts from a real member, since growing a default Bounds could draw in space that no
    // surface fills.
    batch.bounds = members.front()->surface.bounds;
    std::vector<uint32_t> far;
    bool coarse = false;
    for (const Entry* e : members) {
        const Surface& s = e->surface;
        const size_t nearFrom = batch.indices.size();
        Append(s, *s.mesh, batch, batch.indices);
        batch.bounds = Union(batch.bounds, s.bounds);
        const std::optional<Mesh::Coarser> coarser = Mesh::CoarserOf(*s.mesh);
        const float error = coarser ? FarError(*coarser, s.model) : 0;
        if (coarser && error <= kFarError) {
            Append(s, *coarser->mesh, batch, far);
            batch.farError = std::max(batch.farError, error);
            coarse = true;
        } else {
            // A surface with no coarser shape, or one that strays too far, repeats its near
            // indices here. The far list thus covers every member and can replace the near one
            // outright.
            far.insert(far.end(), batch.indices.begin() + static_cast<std::ptrdiff_t>(nearFrom), batch.indices.end());
        }
    }
    if (coarse) batch.farIndices = std::move(far);
}

void StaticBatches::Append(const Surface& s, const Mesh& mesh, StaticBatch& batch, std::vector<uint32_t>& indices) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(s.model)));
    // Taken before the corners are added: after 24 earlier corners, the mesh's index 5 becomes 29.
    // Near and coarser shapes share this one vertex list and differ only in the index list they
    // fill.
    const auto base = static_cast<uint32_t>(batch.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const glm::vec3 position = glm::vec3(s.model * glm::vec4(mesh.vertices[i], 1));
        // Normalised here because the batched vertex shader does not do it again.
        batch.vertices.push_back({position, glm::normalize(normalMatrix * GlMeshCache::NormalOf(mesh, i)), s.color, s.emission});
    }
    for (uint32_t index : mesh.triangles) indices.push_back(base + index);
}

bool StaticBatches::Covers(const Renderer* renderer) const {
    const auto it = entries_.find(renderer);
    return it != entries_.end() && it->second.batched;
}

// Empties the list as it returns it, so each serial is handed out once.
std::vector<uint64_t> StaticBatches::TakeRetired() { return std::exchange(retired_, {}); }

}  // namespace wm
