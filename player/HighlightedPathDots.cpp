/*
 * Draws a found route by moving a fixed pool of dots onto it, so that a new route creates no
 * objects. Start builds the pool and asks for a path, and OnPathFound has DrawDots spread the pool
 * along the points and hide the rest. The Impuls coroutine reads the same pool and
 * numberOfActiveDots between its waits, so it follows a redrawn route without being told.
 */
#include "player/HighlightedPathDots.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"

WM_REGISTER_COMPONENT(HighlightedPathDots)

namespace {
const glm::vec3 kLift(0, 0.01f, 0);
}

void HighlightedPathDots::visit(wm::FieldVisitor& v) {
    HighlightedPath::visit(v);
    v.field("dotPrefab", dotPrefab);
    v.field("dotGhostPrefab", dotGhostPrefab);
    v.field("distanceBetweenDots", distanceBetweenDots);
    v.field("dotsCount", dotsCount);
    v.field("impulsAnimationSpeed", impulsAnimationSpeed);
}

// Null is a normal result when orEmpty is false: without a start prefab, slot 0 goes to an
// ordinary dot. The end and the ghost fall back to an empty object that can still be moved and
// switched.
wm::GameObject* HighlightedPathDots::MakeUnderParent(const wm::Ref<wm::GameObject>& prefab,
                                                     bool orEmpty, const char* name) {
    if (prefab) return Copy(prefab.get(), parent->transform());
    return orEmpty ? wm::GameObject::Create(name, parent->transform()) : nullptr;
}

void HighlightedPathDots::Start() {
    if (!dotPrefab) {
        wm::Log::Error("Dot prefab is null.");
        return;
    }
    CreatePathRequest();
    parent = wm::GameObject::Create(gameObject()->name() + "_Dots", ControllerTransform());
    startDot = MakeUnderParent(startWaypointPrefab, false, "StartDot");
    endDot = MakeUnderParent(endWaypointPrefab, true, "EndDot");
    ghostDot = MakeUnderParent(dotGhostPrefab, true, "GhostDot");
    for (int i = 0; i < dotsCount; ++i) {
        wm::GameObject* slot = nullptr;
        // The start and end objects are themselves pool slots, the first and the last. With
        // dotsCount 1 and a start prefab, the single slot goes to the start dot.
        if (i == 0 && startDot)
            slot = startDot.get();
        else if (i == dotsCount - 1)
            slot = endDot.get();
        else
            slot = Copy(dotPrefab.get(), parent->transform());
        if (slot) slot->SetActive(false);
        dots.emplace_back(slot);
    }
}

void HighlightedPathDots::OnDestroy() {
    HighlightedPath::OnDestroy();
    for (wm::GameObject* o : {parent.get(), endDot.get(), startDot.get()})
        if (o) wm::Destroy(o);
}

void HighlightedPathDots::OnPathFound(const std::vector<glm::vec3>& found, bool successful) {
    HighlightedPath::OnPathFound(found, successful);
    if (successful) DrawDots();
}

void HighlightedPathDots::DrawDots() {
    const std::vector<glm::vec3>& p = Path();
    if (p.size() < 2) return;
    const int pool = static_cast<int>(dots.size());
    numberOfActiveDots = 0;
    float offset = 0;
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const glm::vec3 along = p[i + 1] - p[i];
        const float length = glm::length(along);
        // Nearly coincident points get a zero direction, because dividing by their length could
        // give unusable positions.
        const glm::vec3 direction = length > 1e-5f ? along / length : glm::vec3(0);
        const float remaining = length - offset;
        // The offset carries the spacing over a corner. With dots 0.2 apart and a first segment of
        // 0.5, count is 2, the dots land at 0, 0.2 and 0.4, and the next segment starts 0.2 - 0.1
        // = 0.1 in. The spacing must be above zero, since it is the divisor.
        const int count = static_cast<int>(std::floor(remaining / distanceBetweenDots));
        const bool lastSegment = i + 2 == p.size();
        for (int k = 0; k <= count; ++k) {
            int slot = numberOfActiveDots;
            if (slot < pool) {
                if (k == count && lastSegment) slot = pool - 1;  // the end marker
                if (wm::GameObject* dot = dots[slot].get()) {
                    dot->SetActive(true);
                    dot->transform()->SetPosition(
                        p[i] + direction * (offset + k * distanceBetweenDots) + kLift);
                }
            }
            ++numberOfActiveDots;
        }
        offset = distanceBetweenDots - std::fmod(remaining, distanceBetweenDots);
    }
    // The end marker is counted but sits in the last slot, so the first unused slot is one lower.
    // With 5 counted in a pool of 100, slots 0 to 3 and 99 are in use and 4 to 98 are hidden.
    for (int s = std::max(numberOfActiveDots - 1, 0); s <= pool - 2; ++s)
        if (wm::GameObject* dot = dots[s].get()) dot->SetActive(false);
    if (!ghostDot) return;
    if (pulse == 0) pulse = StartCoroutine(Impuls());
    if (!IsPathCompatibility(maxDistanceBetweenWaypoints)) RestartPulse();
}

// Called after DrawDots has switched the placed dots on, so a dot that the stopped coroutine was
// hiding does not stay hidden.
void HighlightedPathDots::RestartPulse() {
    StopCoroutine(pulse);
    pulse = StartCoroutine(Impuls());
}

wm::Coroutine HighlightedPathDots::Impuls() {
    int index = 0;
    for (;;) {
        if (Path().size() < 2) co_return;
        // Bounded by the pool: a route may count more dots than there are.
        const int placed = std::min(numberOfActiveDots, static_cast<int>(dots.size()));
        // Every lap comes to this pause, even if no dot was active on the way, so the endless loop
        // still gives up control.
        if (index >= placed) {
            index = 0;
            SetActive(ghostDot, false);
            co_await wm::WaitForSeconds{delayAfterCompletedImpuls};
            SetActive(ghostDot, true);
        } else if (ghostDot && !ghostDot->activeSelf()) {
            ghostDot->SetActive(true);
        }
        // Held by Ref: a dot destroyed during the wait is not touched again.
        const wm::Ref<wm::GameObject> dot =
            index >= 1 && index < static_cast<int>(dots.size()) ? dots[index] : nullptr;
        // The ghost takes the place of one dot at a time. Slot 0 is left alone, and inactive slots
        // are passed without a wait.
        if (dot && dot->activeSelf()) {
            dot->SetActive(false);
            if (ghostDot) ghostDot->transform()->SetPosition(dot->transform()->position());
            co_await wm::WaitForSeconds{impulsAnimationSpeed};
            SetActive(dot, true);
        }
        ++index;
    }
}

void HighlightedPathDots::ShowDrawing(bool active) {
    for (const auto* o : {&parent, &startDot, &endDot}) SetActive(*o, active);
}

void HighlightedPathDots::Show() {
    HighlightedPath::Show();
    ShowDrawing(true);
}

void HighlightedPathDots::Hide() {
    HighlightedPath::Hide();
    ShowDrawing(false);
}
