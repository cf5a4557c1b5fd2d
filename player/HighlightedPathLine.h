#pragma once
// A route drawn as one line through its points, whose fill runs from empty to full again
// and again.

#include "engine/coroutine/CoroutineScheduler.h"
#include "engine/render/LineRenderer.h"
#include "engine/tween/Tween.h"
#include "player/HighlightedPath.h"

class HighlightedPathLine : public HighlightedPath {
    WM_COMPONENT(HighlightedPathLine, HighlightedPath)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::LineRenderer> linePrefab;
    float impulsAnimationTime = 1;

    void Start() override;
    void OnDestroy() override;
    void OnPathFound(const std::vector<glm::vec3>& found, bool successful) override;
    void Show() override;
    void Hide() override;

    wm::LineRenderer* Line() const { return line.get(); }
    wm::GameObject* StartLine() const { return startLine.get(); }
    wm::GameObject* EndLine() const { return endLine.get(); }
    bool HasFill() const { return fill != 0; }

private:
    void DrawLine();
    void StopFill();
    wm::Coroutine Impuls();
    void ShowDrawing(bool active) override;

    wm::CoroutineId fill = 0;  // stays set after the fill ends
    wm::TweenHandle fillTween;
    wm::Ref<wm::LineRenderer> line;
    wm::Ref<wm::GameObject> startLine, endLine;
};
