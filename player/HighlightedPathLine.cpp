/*
 * Shows a found route by handing its points to one line renderer and animating that line's fill.
 * Start copies the line and the optional end markers and asks for a path; a successful answer goes
 * through DrawLine, which also starts the Impuls coroutine. The coroutine and the tween it creates
 * run separately, so StopFill has to end both.
 */
#include "player/HighlightedPathLine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(HighlightedPathLine)

namespace {
const glm::vec3 kLift(0, 0.01f, 0);
}

void HighlightedPathLine::visit(wm::FieldVisitor& v) {
    HighlightedPath::visit(v);
    v.field("linePrefab", linePrefab);
    v.field("impulsAnimationTime", impulsAnimationTime);
}

void HighlightedPathLine::Start() {
    if (!linePrefab) {
        wm::Log::Error("Line prefab is null.");
        return;
    }
    CreatePathRequest();
    wm::Transform* under = ControllerTransform();
    if (wm::GameObject* copy = Copy(linePrefab->gameObject(), under)) {
        // Named after its path, so that one route's line can be told from another's.
        copy->SetName(gameObject()->name() + "_Line");
        line = copy->GetComponent<wm::LineRenderer>();
    }
    if (startWaypointPrefab) startLine = Copy(startWaypointPrefab.get(), under);
    if (endWaypointPrefab) endLine = Copy(endWaypointPrefab.get(), under);
}

void HighlightedPathLine::OnDestroy() {
    HighlightedPath::OnDestroy();
    // The fill stops before the line is destroyed, so the tween is no longer writing to its
    // material.
    StopFill();
    if (line) wm::Destroy(line->gameObject());
    for (wm::GameObject* o : {endLine.get(), startLine.get()})
        if (o) wm::Destroy(o);
}

void HighlightedPathLine::OnPathFound(const std::vector<glm::vec3>& found, bool successful) {
    HighlightedPath::OnPathFound(found, successful);
    if (successful) DrawLine();
}

void HighlightedPathLine::DrawLine() {
    if (!line || Path().size() < 2) return;
    std::vector<glm::vec3>& p = MutablePath();
    // The lift is written into the stored path itself, so later reads of it see the raised points.
    // For a point at height 0 the line lies at 0.01, and the markers below, lifted once more, at
    // 0.02, just above the line.
    for (glm::vec3& point : p) point += kLift;
    line->SetPositions(p);
    if (startLine) startLine->transform()->SetPosition(p.front() + kLift);
    if (endLine) endLine->transform()->SetPosition(p.back() + kLift);
    if (fill == 0) fill = StartCoroutine(Impuls());
    if (!IsPathCompatibility(maxDistanceBetweenWaypoints)) {
        StopFill();
        fill = StartCoroutine(Impuls());
    }
}

void HighlightedPathLine::StopFill() {
    StopCoroutine(fill);
    // Stopping the coroutine does not stop the tween it started, which would go on setting the
    // fill beside a new one.
    if (fillTween) fillTween->Kill();
    fillTween.reset();
}

wm::Coroutine HighlightedPathLine::Impuls() {
    while (Path().size() >= 2) {
        // The line's own material instance; the line is held by Ref in case it goes first.
        const wm::Ref<wm::LineRenderer> drawn = line;
        fillTween = wm::Tweens::Float(0, 1, impulsAnimationTime, [drawn](float value) {
            if (!drawn) return;
            const auto& own = drawn->materials();
            if (!own.empty() && own.front()) own.front()->SetFloat("_Fill", value);
        });
        // A local handle keeps the polling below independent of fillTween, which StopFill clears.
        const wm::TweenHandle running = fillTween;
        while (running->IsActive() && !running->IsComplete()) co_await wm::NextFrame{};
        co_await wm::WaitForSeconds{delayAfterCompletedImpuls};
    }
}

void HighlightedPathLine::ShowDrawing(bool active) {
    if (!line) return;
    line->gameObject()->SetActive(active);
    SetActive(endLine, active);
    SetActive(startLine, active);
}

void HighlightedPathLine::Show() {
    // Without a line even the base call is skipped, so the base is not told of a change that has
    // nothing to show.
    if (!line) return;
    HighlightedPath::Show();
    ShowDrawing(true);
}

void HighlightedPathLine::Hide() {
    if (!line) return;
    HighlightedPath::Hide();
    ShowDrawing(false);
}
