#pragma once
// The scene's route service: a queue of at most ten requests, one A* search at a time,
// each answered one frame later with the route's turning points; it also keeps the
// registry of highlighted paths and their style switch.

#include <deque>
#include <optional>
#include <vector>

#include "engine/coroutine/Coroutine.h"
#include "player/GridSearch.h"
#include "player/PathInfo.h"
#include "player/TemporalSingleton.h"

class HighlightedPath;
class HighlightedPathDots;
class HighlightedPathLine;

class PathController : public TemporalSingleton<PathController> {
    WM_COMPONENT(PathController, TemporalSingleton<PathController>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<HighlightedPathLine> highlightedPathLine;
    wm::Ref<HighlightedPathDots> highlightedPathDots;
    int maxActiveRequestsCount = 10;

    // Queues a request unless the queue is full (then it is dropped unanswered). A request
    // naming its requester is not answered once that requester is destroyed.
    void RequestPath(const glm::vec3& pathStart, const glm::vec3& pathEnd, PathCallback callback,
                     wm::Component* requester = nullptr);

    size_t WaitingRequests() const { return requests.size(); }
    bool IsProcessingPath() const { return isProcessingPath; }

    // Registry of drawn paths; a null path is logged as an argument error.
    void AddHighlightedPath(HighlightedPath* path);
    void RemoveHighlighthedPath(HighlightedPath* path);
    const std::vector<wm::Ref<HighlightedPath>>& HighlightedPaths() const {
        return highlightedPaths;
    }

    // Toggles every path between the dotted and the line drawing, making twins the first time.
    void ChangeHighlightedPathsStyle();

    // A copy of the template of that style under parent; null for any other type.
    template <class T>
    T* Create(wm::Transform* parent);

private:
    void TryProcessNext();
    void FinishedProcessingPath(const std::vector<glm::vec3>& path, bool success);
    wm::Coroutine FindPath(glm::vec3 source, glm::vec3 target);
    void CreateHighlightedPathsForTests(const std::vector<HighlightedPath*>* paths);
    HighlightedPath* CreateTwin(bool line, wm::Transform* parent);

    std::vector<wm::Ref<HighlightedPath>> highlightedPaths;
    std::deque<PathInfo> requests;
    std::optional<PathInfo> currentPathRequest;
    bool isProcessingPath = false;
    GridSearch search;
};

template <class T>
T* PathController::Create(wm::Transform* parent) {
    if constexpr (std::is_same_v<T, HighlightedPathLine> || std::is_same_v<T, HighlightedPathDots>)
        return static_cast<T*>(CreateTwin(std::is_same_v<T, HighlightedPathLine>, parent));
    else
        return nullptr;
}
