#include "player/Grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/ContentHash.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

WM_REGISTER_COMPONENT(Grid)

namespace {

constexpr float kRayHeight = 100;
constexpr int kTaggedPenalty = 10;
// What the search may pay to enter a cell: far above any blurred penalty of the scenes, so
// that only a damaged one is held to it (and a negative one to 0): the search's costs then
// never overflow, nor fall along a route.
constexpr int kMostEntryCost = 1 << 16;
constexpr int kBlocked = -1;
// Bumped whenever what a kept sampling means changes.
constexpr uint32_t kSampleFormat = 1;

// What the downward ray met first among the grid's tags, one byte a cell when kept.
enum Found : unsigned char { NoTag, WalkableTag, UnwalkableTag };

void AddText(wm::ContentHash& hash, const std::string& text) {
    hash.AddValue(text.size()).Add(text.data(), text.size());
}

// Nearest integer, halves to even (the default rounding mode).
int RoundHalfEven(float value) {
    return static_cast<int>(std::lrint(value));
}

}  // namespace

void Grid::visit(wm::FieldVisitor& v) {
    v.field("GridTags", GridTags);
    v.field("debugMode", debugMode);
    v.field("gridSize", gridSize);
    v.field("gridCenter", gridCenter);
    v.field("nodeRadius", nodeRadius);
    v.field("obstacleProximityPenalty", obstacleProximityPenalty);
    v.field("blurPenaltyIterations", blurPenaltyIterations);
}

void Grid::Create() {
    Initialize();
    Sample();
    BlurPenaltyMap(blurPenaltyIterations);
}

void Grid::Initialize() {
    nodeDiameter = 2 * nodeRadius;
    // A damaged size or radius gives an empty grid rather than a huge or negative one.
    const auto cells = [this](float extent) {
        const float n = extent / nodeDiameter;
        return std::isfinite(n) && n > 0 && n < 1e6f ? RoundHalfEven(n) : 0;
    };
    gridSizeX = cells(gridSize.x);
    gridSizeY = cells(gridSize.y);
    if (gridSizeX == 0 || gridSizeY == 0) gridSizeX = gridSizeY = 0;
    penaltyMin = std::numeric_limits<int>::max();
    penaltyMax = std::numeric_limits<int>::min();
    gridArray.assign(static_cast<size_t>(gridSizeX) * gridSizeY, Node{});
    entryCosts.assign(static_cast<size_t>(gridSizeX + 2) * (gridSizeY + 2), kBlocked);
}

glm::vec3 Grid::CellCentre(int x, int y) const {
    const glm::vec3 corner =
        gridCenter - glm::vec3(gridSize.x / 2, 0, 0) - glm::vec3(0, 0, gridSize.y / 2);
    return corner + glm::vec3(x * nodeDiameter + nodeRadius, 0, y * nodeDiameter + nodeRadius);
}

void Grid::Sample() {
    const std::vector<unsigned char> found = KeptOrCast();
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const unsigned char f = found[static_cast<size_t>(x) * gridSizeY + y];
            const bool walkable = f != UnwalkableTag;
            const int penalty = f == NoTag        ? 0
                                : walkable        ? kTaggedPenalty
                                                  : obstacleProximityPenalty + kTaggedPenalty;
            *At(x, y) = Node(walkable, CellCentre(x, y), x, y, penalty);
        }
    }
}

// The rays' findings are kept beside the navigation meshes, under the hash of all they
// depend on; one kept for another grid or a damaged one is cast again.
std::vector<unsigned char> Grid::KeptOrCast() const {
    if (wm::NavMeshCache::folder().empty() || gridArray.empty()) return CastRays();
    const uint64_t key = SampleKey();
    std::vector<unsigned char> found = wm::NavMeshCache::Load(key);
    const bool sound = found.size() == gridArray.size() &&
                       std::all_of(found.begin(), found.end(), [](unsigned char f) { return f <= UnwalkableTag; });
    if (sound) return found;
    if (!found.empty())
        wm::Log::Warning("The kept walkability grid " + wm::NavMeshCache::PathOf(key) + " does not fit; sampling again");
    found = CastRays();
    wm::NavMeshCache::Store(key, found);
    return found;
}

// Everything a ray of the sampling can meet or tell apart: the grid's own placement and tags,
// and every collider's shape, pose, layer, tag and whether it is in play or a trigger.
uint64_t Grid::SampleKey() const {
    wm::ContentHash hash;
    AddText(hash, "walkability grid");
    hash.AddValue(kSampleFormat).AddValue(kRayHeight).AddValue(gridSize).AddValue(gridCenter).AddValue(nodeRadius);
    hash.AddValue(GridTags.size());
    for (const std::string& tag : GridTags) AddText(hash, tag);
    hash.AddValue(wm::Physics::queriesHitTriggers());
    for (const wm::Collider* c : wm::World::FindObjectsOfType<wm::Collider>(true)) {
        const bool inPlay = c->isActiveAndEnabled();
        hash.AddValue(inPlay);
        if (!inPlay) continue;
        const wm::ColliderShape s = c->shape();
        hash.AddValue(s.kind).AddValue(s.center).AddValue(s.size).AddValue(s.radius);
        hash.AddValue(s.height).AddValue(s.axis).AddValue(s.convex);
        hash.AddValue(c->transform()->localToWorldMatrix());
        hash.AddValue(c->isTrigger()).AddValue(c->gameObject()->layer());
        AddText(hash, c->gameObject()->tag());
    }
    return hash.value();
}

std::vector<unsigned char> Grid::CastRays() const {
    std::vector<unsigned char> found(gridArray.size(), NoTag);
    // Nothing moves while the floor is sampled: one sync of the colliders serves every ray.
    const bool autoSync = wm::Physics::autoSyncTransforms();
    wm::Physics::SyncTransforms();
    wm::Physics::SetAutoSyncTransforms(false);
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            for (const wm::RaycastHit& hit : wm::Physics::RaycastAll(
                     CellCentre(x, y) + glm::vec3(0, kRayHeight, 0), glm::vec3(0, -1, 0))) {
                if (!hit.collider) continue;
                const std::string& tag = hit.collider->gameObject()->tag();
                if (std::find(GridTags.begin(), GridTags.end(), tag) == GridTags.end()) continue;
                found[static_cast<size_t>(x) * gridSizeY + y] = tag != "A*Unwalkable" ? WalkableTag : UnwalkableTag;
                break;
            }
        }
    }
    wm::Physics::SetAutoSyncTransforms(autoSync);
    return found;
}

int Grid::RawPenaltyAt(int x, int y) const {
    x = std::clamp(x, 0, gridSizeX - 1);
    y = std::clamp(y, 0, gridSizeY - 1);
    return gridArray[static_cast<size_t>(x) * gridSizeY + y].Penalty;
}

void Grid::BlurPenaltyMap(int blurSize) {
    if (gridArray.empty()) return;
    const int ext = std::max(blurSize, 0);
    const int kernel = 2 * ext + 1;
    const float area = static_cast<float>(kernel * kernel);
    // Every window index is clamped at both ends, so an extent beyond the grid stays inside.
    std::vector<int> h(gridArray.size()), v(gridArray.size());
    const auto index = [this](int x, int y) { return static_cast<size_t>(x) * gridSizeY + y; };
    for (int y = 0; y < gridSizeY; ++y) {
        int sum = 0;
        for (int k = -ext; k <= ext; ++k) sum += RawPenaltyAt(k, y);
        h[index(0, y)] = sum;
        for (int x = 1; x < gridSizeX; ++x) {
            sum += RawPenaltyAt(x + ext, y) - RawPenaltyAt(x - ext - 1, y);
            h[index(x, y)] = sum;
        }
    }
    const auto hAt = [&](int x, int y) { return h[index(x, std::clamp(y, 0, gridSizeY - 1))]; };
    for (int x = 0; x < gridSizeX; ++x) {
        int sum = 0;
        for (int k = -ext; k <= ext; ++k) sum += hAt(x, k);
        v[index(x, 0)] = sum;
        for (int y = 1; y < gridSizeY; ++y) {
            sum += hAt(x, y + ext) - hAt(x, y - ext - 1);
            v[index(x, y)] = sum;
        }
    }
    // Written only after both passes, which read the raw penalties.
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const int blurred = RoundHalfEven(static_cast<float>(v[index(x, y)]) / area);
            gridArray[index(x, y)].Penalty = blurred;
            if (y == 0) continue;
            penaltyMax = std::max(penaltyMax, blurred);
            penaltyMin = std::min(penaltyMin, blurred);
        }
    }
    PackEntryCosts();
}

void Grid::PackEntryCosts() {
    const int stride = gridSizeY + 2;
    for (int x = 0; x < gridSizeX; ++x) {
        for (int y = 0; y < gridSizeY; ++y) {
            const Node& n = gridArray[static_cast<size_t>(x) * gridSizeY + y];
            entryCosts[static_cast<size_t>(x + 1) * stride + y + 1] =
                n.IsWalkable ? std::clamp(n.Penalty, 0, kMostEntryCost) : kBlocked;
        }
    }
}

Node* Grid::GetNodeFromWorldPoint(const glm::vec3& worldPoint) {
    if (gridArray.empty()) return nullptr;
    const float px = (worldPoint.x - gridCenter.x + gridSize.x / 2) / gridSize.x;
    const float py = (worldPoint.z - gridCenter.z + gridSize.y / 2) / gridSize.y;
    // Written so that a NaN coordinate also gives none.
    if (!(px >= 0 && px <= 1 && py >= 0 && py <= 1)) return nullptr;
    return At(RoundHalfEven((gridSizeX - 1) * px), RoundHalfEven((gridSizeY - 1) * py));
}

std::vector<Node*> Grid::GetNeighbours(const Node& node, int range) {
    std::vector<Node*> found;
    GetNeighbours(node, range, found);
    return found;
}

void Grid::GetNeighbours(const Node& node, int range, std::vector<Node*>& out) {
    out.clear();
    for (int dx = -range; dx <= range; ++dx)
        for (int dy = -range; dy <= range; ++dy)
            if (dx != 0 || dy != 0)
                if (Node* n = At(node.GridX + dx, node.GridY + dy)) out.push_back(n);
}

Node* Grid::GetClosetNodeFromNode(const Node*, const Node& endNode, int range) {
    const int covering = std::max(gridSizeX, gridSizeY);
    for (int r = std::max(range, 1);; ++r) {
        // Nearest by octile distance, then lowest penalty, then first in neighbour order.
        Node* best = nullptr;
        for (int dx = -r; dx <= r; ++dx) {
            for (int dy = -r; dy <= r; ++dy) {
                Node* n =
                    (dx != 0 || dy != 0) ? At(endNode.GridX + dx, endNode.GridY + dy) : nullptr;
                if (!n || !n->IsWalkable) continue;
                if (!best) {
                    best = n;
                    continue;
                }
                const int d = n->GetDistance(endNode), bestD = best->GetDistance(endNode);
                if (d < bestD || (d == bestD && n->Penalty < best->Penalty)) best = n;
            }
        }
        if (best) return best;
        if (r >= covering) return nullptr;  // the square covers the grid: nothing is walkable
    }
}
