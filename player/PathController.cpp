/*
 * Answers path requests one at a time and switches registered routes between their dotted and line
 * styles. A request waits in a queue until TryProcessNext moves it into currentPathRequest and
 * starts FindPath, which searches the grid and hands the result to FinishedProcessingPath; that
 * calls back and starts the next one. isProcessingPath guards this cycle. The style switch works
 * on highlightedPaths and makes a hidden route's counterpart the first time it is needed.
 */
#include "player/PathController.h"

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "player/Grid.h"
#include "player/HighlightedPathDots.h"
#include "player/HighlightedPathLine.h"

WM_REGISTER_COMPONENT(PathController)

void PathController::BindMethods(wm::MethodTable& t) {
    t.Add("ChangeHighlightedPathsStyle", &PathController::ChangeHighlightedPathsStyle);
}

void PathController::visit(wm::FieldVisitor& v) {
    v.field("highlightedPathLine", highlightedPathLine);
    v.field("highlightedPathDots", highlightedPathDots);
    v.field("maxActiveRequestsCount", maxActiveRequestsCount);
}

void PathController::RequestPath(const glm::vec3& pathStart, const glm::vec3& pathEnd,
                                 PathCallback callback, wm::Component* requester) {
    // A full queue drops the request without calling its callback. The limit covers waiting
    // requests only, since the one being worked on has already left the queue.
    if (static_cast<int>(requests.size()) < maxActiveRequestsCount)
        requests.emplace_back(pathStart, pathEnd, std::move(callback), requester);
    TryProcessNext();
}

void PathController::TryProcessNext() {
    if (isProcessingPath || requests.empty()) return;
    currentPathRequest.emplace(std::move(requests.front()));
    requests.pop_front();
    // Set before the coroutine starts, so a request made while it runs can only join the queue.
    isProcessingPath = true;
    StartCoroutine(FindPath(currentPathRequest->PathStart, currentPathRequest->PathEnd));
}

void PathController::FinishedProcessingPath(const std::vector<glm::vec3>& path, bool success) {
    // The request leaves the controller first, so that its callback may ask again.
    std::optional<PathInfo> answered = std::move(currentPathRequest);
    currentPathRequest.reset();
    // The busy flag is still set here, so a request made inside the callback is queued and then
    // picked up by the TryProcessNext below.
    if (answered && answered->CanAnswer()) answered->Callback(path, success);
    isProcessingPath = false;
    TryProcessNext();
}

// The points are taken by value because a coroutine outlives the call that starts it; references
// into the request would not last across the wait.
wm::Coroutine PathController::FindPath(glm::vec3 source, glm::vec3 target) {
    std::vector<glm::vec3> answer;
    bool success = false;
    Grid* grid = Grid::Me();
    Node* start = grid ? grid->GetNodeFromWorldPoint(source) : nullptr;
    Node* goal = grid ? grid->GetNodeFromWorldPoint(target) : nullptr;
    if (start && goal) {
        // The goal is settled first, so that a blocked start is then replaced with a walkable goal
        // to refer to.
        if (!goal->IsWalkable) goal = grid->GetClosetNodeFromNode(start, *goal, 1);
        if (goal && !start->IsWalkable) start = grid->GetClosetNodeFromNode(goal, *start, 1);
        // Both replacements are null only on a grid without a walkable cell: a failed request.
        if (start && goal) success = search.Search(*grid, *start, *goal);
        // Retraced now, while the nodes are surely there; delivered next frame.
        if (success) search.RetracePath(*start, *goal, answer);
    }
    // Failed searches wait as well, so a requester gets its answer after RequestPath has returned,
    // not during it.
    co_await wm::NextFrame{};
    FinishedProcessingPath(answer, success);
}

void PathController::AddHighlightedPath(HighlightedPath* path) {
    if (!path) {
        wm::Log::Error("argument path: Highlighted path is null.");
        return;
    }
    for (const auto& p : highlightedPaths)
        if (p.get() == path) return;
    highlightedPaths.emplace_back(path);
}

void PathController::RemoveHighlighthedPath(HighlightedPath* path) {
    if (!path) {
        wm::Log::Error("argument path: Highlighted path is null.");
        return;
    }
    // Entries whose path no longer exists are cleared out along the way.
    std::erase_if(highlightedPaths,
                  [path](const wm::Ref<HighlightedPath>& p) { return p.get() == path || !p; });
}

void PathController::ChangeHighlightedPathsStyle() {
    std::vector<HighlightedPath*> single;
    // Copied first: making twins registers new paths.
    const std::vector<wm::Ref<HighlightedPath>> registered = highlightedPaths;
    for (const auto& ref : registered) {
        HighlightedPath* path = ref.get();
        // A twin is handled through its original below; visiting it on its own as well would
        // toggle the pair twice and undo the switch.
        if (!path || path->IsHighlightedPathOnlyForTests) continue;
        const auto styles = path->gameObject()->GetComponentsInChildren<HighlightedPath>(false);
        std::vector<HighlightedPath*> found = path->gameObject()->GetComponents<HighlightedPath>();
        for (HighlightedPath* s : styles)
            if (std::find(found.begin(), found.end(), s) == found.end()) found.push_back(s);
        // The first switch finds one style and makes a twin, hiding the original. The next finds
        // both and swaps them, so no second twin is made.
        if (found.size() >= 2) {
            for (HighlightedPath* s : found) s->IsActive() ? s->Hide() : s->Show();
        } else {
            single.push_back(path);
        }
    }
    CreateHighlightedPathsForTests(&single);
}

void PathController::CreateHighlightedPathsForTests(const std::vector<HighlightedPath*>* paths) {
    if (!paths) {
        wm::Log::Error("argument paths: Paths list in null");
        return;
    }
    for (HighlightedPath* path : *paths) {
        // Compares the exact type, so a class derived from the dotted style does not count as
        // dotted.
        const bool dotted = &path->GetType() == &HighlightedPathDots::StaticType();
        HighlightedPath* twin =
            dotted ? static_cast<HighlightedPath*>(Create<HighlightedPathLine>(path->transform()))
                   : Create<HighlightedPathDots>(path->transform());
        // With no twin to take over, the original stays visible.
        if (!twin) continue;
        twin->transform()->SetPosition(path->transform()->position());
        twin->target = path->target;
        twin->IsHighlightedPathOnlyForTests = true;
        path->Hide();
    }
}

HighlightedPath* PathController::CreateTwin(bool line, wm::Transform* parent) {
    HighlightedPath* original = line ? static_cast<HighlightedPath*>(highlightedPathLine.get())
                                     : static_cast<HighlightedPath*>(highlightedPathDots.get());
    if (!original) return nullptr;
    HighlightedPath* twin = wm::Instantiate(original, parent);
    // The copy is switched on explicitly, so an original kept inactive still gives a visible
    // route.
    if (twin) twin->gameObject()->SetActive(true);
    return twin;
}
