#include "player/HighlightedPath.h"

#include "core/SetShown.h"
#include "engine/core/ObjectSerializer.h"
#include "player/Grid.h"
#include "player/PathController.h"

void HighlightedPath::visit(wm::FieldVisitor& v) {
    v.field("IsHighlightedPathOnlyForTests", IsHighlightedPathOnlyForTests);
    v.field("target", target);
    v.field("startWaypointPrefab", startWaypointPrefab);
    v.field("endWaypointPrefab", endWaypointPrefab);
    v.field("maxDistanceBetweenWaypoints", maxDistanceBetweenWaypoints);
    v.field("delayAfterCompletedImpuls", delayAfterCompletedImpuls);
}

void HighlightedPath::Awake() {
    if (PathController* controller = PathController::Me()) controller->AddHighlightedPath(this);
    // The object's own flag, whatever its parents' state; OnEnable later shows the drawing by it.
    isActive = gameObject()->activeSelf();
}

void HighlightedPath::OnDestroy() {
    if (PathController* controller = PathController::Me()) controller->RemoveHighlighthedPath(this);
}

void HighlightedPath::CreatePathRequest() {
    PathController* controller = PathController::Me();
    if (!target || !controller) return;
    const Ends asked{transform()->position(), target->transform()->position()};
    controller->RequestPath(
        asked.from, asked.to,
        [this, asked](const std::vector<glm::vec3>& found, bool ok) {
            // OnPathFound clears askedEnds, so the points are stored after it; the other way round
            // they would be lost at once. A failed search leaves both the old route and its points
            // in place.
            OnPathFound(found, ok);
            if (ok) askedEnds = asked;
        },
        this);
}

void HighlightedPath::Update() {
    if (path.size() >= 2 && target) {
        // Only NotActual asks again. Missing, as when there is no grid or an end has no cell,
        // waits.
        if (GetPathActualStatus() == PathActualStatus::NotActual) CreatePathRequest();
    } else if (!target) {
        Hide();
    } else {
        // A target but fewer than two points: asked again on each Update until a usable route is
        // in.
        CreatePathRequest();
    }
}

void HighlightedPath::OnPathFound(const std::vector<glm::vec3>& found, bool successful) {
    if (!successful) return;
    // The old route is moved out before the new one is copied in, so IsPathCompatibility can
    // compare the two.
    previousPath = std::move(path);
    path = found;
    askedEnds.reset();  // a route handed in from elsewhere answers no request of ours
}

PathActualStatus HighlightedPath::GetPathActualStatus() const {
    Grid* grid = Grid::Me();
    if (!grid || path.empty() || !target) return PathActualStatus::Missing;
    const glm::vec3 own = PositionOf(transform(), ownPlace);
    const glm::vec3 goal = PositionOf(target->transform(), targetPlace);
    const Node* source = grid->GetNodeFromWorldPoint(own);
    const Node* routeStart = grid->GetNodeFromWorldPoint(path.back());
    const Node* targetCell = grid->GetNodeFromWorldPoint(goal);
    const Node* routeEnd = grid->GetNodeFromWorldPoint(path.front());
    if (!source || !routeStart || !targetCell || !routeEnd) return PathActualStatus::Missing;
    const bool sameCells = source == routeStart && targetCell == routeEnd;
    const float tolerance = grid->NodeDiameter();
    const bool near = glm::distance(own, path.back()) <= tolerance &&
                      glm::distance(goal, path.front()) <= tolerance;
    // A route whose end had to move off a blocked cell never ends in the target's cell: it
    // stays current while both ends are in the cells it was asked for, as asking again would
    // only find it again, every frame.
    const bool asked = askedEnds && grid->GetNodeFromWorldPoint(askedEnds->from) == source &&
                       grid->GetNodeFromWorldPoint(askedEnds->to) == targetCell;
    return sameCells || near || asked ? PathActualStatus::Actual : PathActualStatus::NotActual;
}

glm::vec3 HighlightedPath::PositionOf(wm::Transform* transform, Placed& last) {
    const uint64_t stamp = transform->chainStamp();
    if (last.of.get() != transform || last.stamp != stamp) last = {transform, stamp, transform->position()};
    return last.position;
}

bool HighlightedPath::IsPathCompatibility(float maxDisntace) const {
    // With no earlier route to differ from, any new one is compatible.
    if (previousPath.size() < 2) return true;
    // Compares only the first two points, those at the target's end. With a limit of 1, shifts of
    // 0.5 and 1 pass, while 0.5 and 1.2 fail; a new route of fewer than two points fails too.
    for (size_t i = 0; i < 2; ++i) {
        if (i >= previousPath.size() || i >= path.size()) return false;
        if (glm::distance(previousPath[i], path[i]) > maxDisntace) return false;
    }
    return true;
}

wm::Transform* HighlightedPath::ControllerTransform() {
    PathController* controller = PathController::Me();
    return controller ? controller->transform() : nullptr;
}

void HighlightedPath::SetActive(const wm::Ref<wm::GameObject>& object, bool active) {
    SetShown(object, active);
}

wm::GameObject* HighlightedPath::Copy(wm::GameObject* prefab, wm::Transform* parent) {
    wm::GameObject* copy = wm::Instantiate(prefab, parent);
    if (copy) copy->SetActive(true);
    return copy;
}
