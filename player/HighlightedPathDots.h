/*
 * Start sizes the pool once, a successful path answer spreads it along the route, and the
 * coroutine then hides one dot at a time while the ghost stands in its place.
 */
#pragma once
// A route drawn as a row of pooled dots 0.2 apart, with a ghost dot that travels along them.

#include "engine/coroutine/CoroutineScheduler.h"
#include "player/HighlightedPath.h"

class HighlightedPathDots : public HighlightedPath {
    WM_COMPONENT(HighlightedPathDots, HighlightedPath)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> dotPrefab;
    wm::Ref<wm::GameObject> dotGhostPrefab;
    float distanceBetweenDots = 0.2f;
    // Read in Start only; a later change does not resize the pool.
    int dotsCount = 100;
    float impulsAnimationSpeed = 0.1f;

    void Start() override;
    void OnDestroy() override;
    void OnPathFound(const std::vector<glm::vec3>& found, bool successful) override;
    void Show() override;
    void Hide() override;
    void ShowDrawing(bool active) override;

    const std::vector<wm::Ref<wm::GameObject>>& Dots() const { return dots; }
    int NumberOfActiveDots() const { return numberOfActiveDots; }
    wm::GameObject* GhostDot() const { return ghostDot.get(); }
    bool HasPulse() const { return pulse != 0; }

private:
    void DrawDots();
    void RestartPulse();
    wm::Coroutine Impuls();
    wm::GameObject* MakeUnderParent(const wm::Ref<wm::GameObject>& prefab, bool orEmpty,
                                    const char* name);

    wm::CoroutineId pulse = 0;  // stays set after the pulse ends
    // Slot 0 is the same object as startDot when there is one, and the last slot is normally
    // endDot.
    std::vector<wm::Ref<wm::GameObject>> dots;
    wm::Ref<wm::GameObject> parent;
    wm::Ref<wm::GameObject> startDot, endDot, ghostDot;
    // Counts positions along the route, so it can be larger than the pool.
    int numberOfActiveDots = 0;
};
