#pragma once
// Plain opaque surfaces that have stayed as they are for a while, merged into one mesh per
// patch of the ground, layer and shader, so that a camera draws each patch at once: the
// software rasteriser spends more on a draw's state than on a box's few triangles.
// A surface leaves its batch in the frame it moves, changes colour, mesh or layer, or is
// hidden or destroyed, and is drawn by itself until it has stayed still again.

#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/SurfaceFeatures.h"

namespace wm {

class Material;
class MeshRenderer;

// A batch's corner: in world space, with its surface's colours.
struct BatchVertex {
    glm::vec3 position, normal;
    glm::vec4 color;
    glm::vec3 emission;
};

struct StaticBatch {
    uint64_t serial = 0;  // new for every rebuild, so that an upload can tell it is stale
    int layer = 0;
    SurfaceFeatures features;
    Bounds bounds;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    // The same surfaces with coarser round shapes, for a camera far enough away that they differ
    // by less than half a pixel; empty when no surface has a coarser shape.
    std::vector<uint32_t> farIndices;
    float farError = 0;  // metres the far shapes stray from the near ones at most
};

class StaticBatches {
public:
    // Frames a surface stays unchanged before it joins a batch: what moves every frame never does.
    static constexpr int kSettleFrames = 10;
    // Metres across a patch of the ground that one batch covers: a software rasteriser's own
    // cost for a draw outweighs the few more triangles a wider patch sends outside the view.
    static constexpr float kCellSize = 16;
    // Metres a surface's coarser round shape may stray from its own for a batch's far list: small
    // things, whose many triangles shrink to a few pixels beyond the next room.
    static constexpr float kFarError = 0.01f;
    using Key = std::tuple<int, int, int, unsigned>;  // cell x, cell z, layer, shader features

    // Looks at every renderer once a frame. `sceneLit`: the scene has a light.
    void Update(bool sceneLit);
    // Whether the renderer is drawn by a batch, not by itself.
    bool Covers(const Renderer* renderer) const;
    const std::map<Key, StaticBatch>& batches() const { return batches_; }
    // The serials of batches rebuilt or dropped since the last call.
    std::vector<uint64_t> TakeRetired();

private:
    // What a batch keeps of one surface; any change in it takes the surface out.
    struct Surface {
        const Mesh* mesh = nullptr;
        glm::mat4 model{1};
        glm::vec4 color{1};
        glm::vec3 emission{0};
        int layer = 0;
        SurfaceFeatures features;
        Bounds bounds;
        bool operator==(const Surface& o) const {
            return mesh == o.mesh && model == o.model && color == o.color && emission == o.emission &&
                   layer == o.layer && features.Key() == o.features.Key();
        }
    };
    // What a surface is worked out from: while these stand, so does the surface.
    struct Inputs {
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        uint64_t materialStamp = 0, poseStamp = 0;  // the material's stamp, the transform's chain stamp
        int layer = 0;
        bool sceneLit = false;
        bool operator==(const Inputs&) const = default;
    };
    struct Entry {
        Inputs inputs;
        Surface surface;
        int steadyFrames = 0;
        uint64_t seen = 0;  // the last update that found it
        size_t order = 0;   // its place among the renderers then, so that rebuilds are repeatable
        bool batched = false;
        Key key{};
    };

    // The inputs of a shown mesh renderer with one material; none for any other renderer.
    static std::optional<Inputs> InputsOf(Renderer* renderer, bool sceneLit);
    // Whether the renderer's surface may join a batch, and what it is.
    static bool Batchable(const MeshRenderer& renderer, bool sceneLit, Surface& out);
    // The surface of a renderer with these inputs: its entry's (`known`) while they stand.
    static bool SurfaceOf(Renderer* renderer, const Inputs& inputs, const Entry* known, Surface& out);
    Key KeyOf(const Surface& s) const;
    // Appends the surface's corners and triangles, of `mesh` (its own or a coarser one), to the batch.
    static void Append(const Surface& s, const Mesh& mesh, StaticBatch& batch, std::vector<uint32_t>& indices);
    void Leave(Entry& entry);
    void Rebuild(const Key& key);

    std::unordered_map<const Renderer*, Entry> entries_;
    std::map<Key, StaticBatch> batches_;
    std::vector<Key> dirty_;
    std::vector<uint64_t> retired_;
    uint64_t updates_ = 0;
    uint64_t serials_ = 0;
};

}  // namespace wm
