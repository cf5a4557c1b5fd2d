#include "engine/nav/NavMeshBuilder.h"

#include <cmath>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace wm {

namespace {

constexpr float kCell = 0.1f;        // metres across a voxel
constexpr float kCellHeight = 0.05f;  // metres up a voxel
constexpr unsigned short kWalkFlag = 1;

// Owners of Recast's intermediate products.
template <class T, void (*Free)(T*)>
struct Owned {
    T* p;
    explicit Owned(T* ptr) : p(ptr) {}
    ~Owned() { Free(p); }
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

}  // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMeshPtr NavMeshBuilder::Build(const NavGeometry& g) {
    const int nt = static_cast<int>(g.corners.size() / 3);
    if (nt == 0) return nullptr;
    std::vector<float> verts;
    std::vector<int> tris;
    for (const auto& c : g.corners) verts.insert(verts.end(), {c.x, c.y, c.z});
    for (int i = 0; i < nt * 3; ++i) tris.push_back(i);
    const int nv = nt * 3;

    rcConfig cfg{};
    cfg.cs = kCell;
    cfg.ch = kCellHeight;
    cfg.walkableSlopeAngle = kMaxSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(kAgentHeight / kCellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(kAgentClimb / kCellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(kAgentRadius / kCell - 1e-4f));
    cfg.maxEdgeLen = static_cast<int>(12 / kCell);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = 6 * kCell;
    cfg.detailSampleMaxError = kCellHeight;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] -= 1;
        cfg.bmax[i] += 1;
    }
    cfg.bmax[1] += kAgentHeight;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return nullptr;
    std::vector<unsigned char> areas(nt, RC_NULL_AREA);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    for (int i = 0; i < nt; ++i)
        if (!g.walkable[i]) areas[i] = RC_NULL_AREA;
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid, cfg.walkableClimb))
        return nullptr;
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return nullptr;
    // Carved before eroding, so that the agents' radius keeps them off the obstacles too.
    for (const auto& carve : g.carves) {
        std::vector<float> outline;
        for (const auto& p : carve.outline) outline.insert(outline.end(), {p.x, p.y, p.z});
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(carve.outline.size()), carve.bottom, carve.top,
                             RC_NULL_AREA, *chf);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return nullptr;
    if (!rcBuildDistanceField(&ctx, *chf)) return nullptr;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;

    Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    if (!rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) return nullptr;
    Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
    if (!rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) || mesh->npolys == 0) return nullptr;
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
        return nullptr;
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
    params.walkableHeight = kAgentHeight;
    params.walkableRadius = kAgentRadius;
    params.walkableClimb = kAgentClimb;
    rcVcopy(params.bmin, mesh->bmin);
    rcVcopy(params.bmax, mesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    NavMeshPtr navMesh(dtAllocNavMesh());
    if (dtStatusFailed(navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return nullptr;
    }
    return navMesh;
}

}  // namespace wm
