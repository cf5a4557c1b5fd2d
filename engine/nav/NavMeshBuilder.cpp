/*
 * Builds a one-tile Detour mesh from triangles and carves, or reloads one kept earlier for the
 * same input. Build hashes its input with Key and asks NavMeshCache for that key; on a miss
 * BuildTile runs the Recast stages and the resulting bytes are stored. Both routes end in
 * FromTile, so kept and fresh tiles are loaded alike. Between these steps an empty byte vector
 * means failure, and the caller of Build sees it as null.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <cmath>
#include <cstring>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/core/Log.h"
#include "engine/nav/ContentHash.h"
#include "engine/nav/NavMeshCache.h"

namespace wm {

namespace {

constexpr float kCell = 0.1f;        // metres across a voxel
constexpr float kCellHeight = 0.05f;  // metres up a voxel
constexpr float kMaxEdge = 12.0f;    // metres
constexpr float kMaxSimplificationError = 1.3f;
// With 0.1 m voxels this is 0.8 m by 0.8 m: smaller isolated patches of floor are dropped. Regions
// under the merge size below, 2 m by 2 m, are joined to a neighbour where possible.
constexpr int kMinRegionArea = 8 * 8;     // voxels
constexpr int kMergeRegionArea = 20 * 20;  // voxels
constexpr int kMaxVertsPerPoly = 6;
constexpr float kDetailSampleDist = 6 * kCell;
constexpr float kDetailSampleMaxError = kCellHeight;
constexpr float kBoundsMargin = 1.0f;  // metres round the geometry
// Detour's standard query filter refuses a polygon whose flags are 0, so walkable polygons need at
// least one bit.
constexpr unsigned short kWalkFlag = 1;
// Raised whenever the steps of Build change what they make from the same input.
constexpr uint32_t kBuildVersion = 1;

// Owners of Recast's intermediate products.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* ptr) : p(ptr) {}
    // Lets BuildTile return early from any stage and still release what it has allocated; copying
    // is deleted because two owners would free the same pointer.
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

// Returns the serialized tile, or an empty vector when a stage fails or no polygon is left.
std::vector<unsigned char> BuildTile(const NavGeometry& g) {
    const int nt = static_cast<int>(g.corners.size() / 3);
    std::vector<float> verts;
    std::vector<int> tris;
    for (const auto& c : g.corners) verts.insert(verts.end(), {c.x, c.y, c.z});
    // Corners are not shared between triangles, so the indices simply count up: triangle 1 uses
    // corners 3, 4 and 5.
    for (int i = 0; i < nt * 3; ++i) tris.push_back(i);
    const int nv = nt * 3;

    rcConfig cfg{};
    cfg.cs = kCell;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = NavMeshBuilder::kMaxSlope;
    // Height and radius round up and climb rounds down, so voxel rounding never lets an agent
    // through where it would not fit: 2 m becomes 40 voxels, 0.4 m becomes 8 and 0.5 m becomes 5.
    // The small amount taken off the radius keeps a quotient a hair above 5 from becoming 6.
    cfg.walkableHeight = static_cast<int>(std::ceil(NavMeshBuilder::kAgentHeight / kCellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(NavMeshBuilder::kAgentClimb / kCellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(NavMeshBuilder::kAgentRadius / kCell - 1e-4f));
    cfg.maxEdgeLen = static_cast<int>(kMaxEdge / kCell);
    cfg.maxSimplificationError = kMaxSimplificationError;
    cfg.minRegionArea = kMinRegionArea;
    cfg.mergeRegionArea = kMergeRegionArea;
    cfg.maxVertsPerPoly = kMaxVertsPerPoly;
    cfg.detailSampleDist = kDetailSampleDist;
    cfg.detailSampleMaxError = kDetailSampleMaxError;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] -= kBoundsMargin;
        cfg.bmax[i] += kBoundsMargin;
    }
    // Geometry between y 0 and y 3 ends up with bounds from -1 to 6. The grid size is computed
    // from these bounds, so they must be final before the next call.
    cfg.bmax[1] += NavMeshBuilder::kAgentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return {};
    // Recast marks only the triangles gentle enough to walk and leaves the rest as they were,
    // hence the null start. The loop after it clears the triangles flagged as unwalkable; run
    // earlier, its work would be undone by the marking. Cleared triangles are still rasterized, so
    // they block.
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    for (int i = 0; i < nt; ++i)
        if (!g.walkable[i]) areas[i] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return {};
    // Makes low steps within the climb height walkable again. It has to run before the next two
    // filters, which take away spans beside a drop and spans without headroom, or it could bring
    // some of those back.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return {};
    // Carved before eroding, so that the agents' radius keeps them off the obstacles too.
    for (const auto& carve : g.carves) {
        std::vector<float> outline;
        for (const auto& p : carve.outline) outline.insert(outline.end(), {p.x, p.y, p.z});
        // Only X and Z of the outline count here; the height range comes from bottom and top, so
        // floors of another storey above or below the obstacle stay walkable.
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(carve.outline.size()), carve.bottom, carve.top,
                             RC_NULL_AREA, *chf);
    }
    // Takes 5 voxels, half a metre, off every border, so an agent's centre may follow a polygon's
    // edge without its body entering a wall.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return {};
    // The region step grows its regions from this distance field and needs it first. Its border
    // size is 0 because the whole mesh is a single tile.
    if (!rcBuildDistanceField(&ctx, *chf)) return {};
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return {};

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return {};
    Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) || mesh->npolys == 0) return {};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return {};
    // Recast leaves the polygon flags for the caller to fill in.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = NavMeshBuilder::kAgentHeight;
    params.walkableRadius = NavMeshBuilder::kAgentRadius;
    params.walkableClimb = NavMeshBuilder::kAgentClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // The data comes from Detour's allocator, so it is copied out and released with dtFree, not
    // delete.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

// Detour takes the tile as it is and writes its links into it: it gets a copy of its own.
NavMeshPtr FromTile(const std::vector<unsigned char>& tile) {
    // DT_TILE_FREE_DATA below makes the mesh release this block with dtFree, so it must come from
    // dtAlloc.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    if (!data) return nullptr;
    std::memcpy(data, tile.data(), tile.size());
    NavMeshPtr navMesh(dtAllocNavMesh());
    // Detour refuses data with a foreign magic number or version here. The mesh has not taken the
    // block over in that case, so it is freed by hand.
    if (dtStatusFailed(navMesh->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return navMesh;
}

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshPtr NavMeshBuilder::Build(const NavGeometry& g) {
    if (g.corners.size() < 3) return nullptr;
    const uint64_t key = Key(g);
    // A kept tile that Detour refuses is only a warning: control falls through to a full build,
    // whose Store replaces the file.
    if (const auto kept = NavMeshCache::Load(key); !kept.empty()) {
        if (NavMeshPtr mesh = FromTile(kept)) return mesh;
        Log::Warning("The kept navigation mesh " + NavMeshCache::PathOf(key) + " does not load; building it again");
    }
    const auto tile = BuildTile(g);
    // Failures are not stored, so geometry with nothing walkable goes through the Recast stages
    // again on each call.
    if (tile.empty()) return nullptr;
    NavMeshCache::Store(key, tile);
    return FromTile(tile);
}

uint64_t NavMeshBuilder::Key(const NavGeometry& g) {
    ContentHash hash;
    // Holds each constant that BuildTile reads. One added there but not here would let a mesh
    // built with the old value be loaded under the new one. The integers, at most 400, convert to
    // float exactly.
    const float settings[] = {kAgentRadius, kAgentHeight,       kAgentClimb,           kMaxSlope,
                              kCell,        kCellHeight,        kMaxEdge,              kMaxSimplificationError,
                              kMinRegionArea, kMergeRegionArea, kMaxVertsPerPoly,      kDetailSampleDist,
                              kDetailSampleMaxError, kBoundsMargin, kWalkFlag};
    // The size of a polygon reference is part of the key because it changes the layout of the
    // tile's links.
    hash.AddValue(kBuildVersion).AddValue(DT_NAVMESH_VERSION).AddValue(sizeof(dtPolyRef)).AddValue(settings);
    hash.Add(g.corners);
    // vector<bool> packs its bits and offers no data pointer, so the flags are widened to bytes
    // for hashing.
    const std::vector<unsigned char> walkable(g.walkable.begin(), g.walkable.end());
    hash.Add(walkable);
    // Counts go in ahead of the items, so that moving an item from one list to the next changes
    // the hash.
    hash.AddValue(g.carves.size());
    for (const auto& carve : g.carves) hash.Add(carve.outline).AddValue(carve.bottom).AddValue(carve.top);
    return hash.value();
}

}  // namespace wm
