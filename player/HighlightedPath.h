#pragma once
// Base of the drawn guidance routes: keeps a route from its own position to a target up
// to date through the path controller, and the route before it for the comparison.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

enum class PathActualStatus { Actual = 0, NotActual = 1, Missing = 2 };

class HighlightedPath : public wm::MonoBehaviour {
    WM_COMPONENT(HighlightedPath, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    bool IsHighlightedPathOnlyForTests = false;
    wm::Ref<wm::GameObject> target;
    wm::Ref<wm::GameObject> startWaypointPrefab;
    wm::Ref<wm::GameObject> endWaypointPrefab;
    float maxDistanceBetweenWaypoints = 1;
    float delayAfterCompletedImpuls = 1;

    // The route from the target's cell (first) to the own cell (last); empty when none.
    const std::vector<glm::vec3>& Path() const { return path; }
    const std::vector<glm::vec3>& PreviousPath() const { return previousPath; }
    bool IsActive() const { return isActive; }

    void Awake() override;
    // The drawing lives under the path controller, so it follows its own object's showing
    // by hand; a shown style stays shown, a hidden one hidden.
    void OnEnable() override { ShowDrawing(isActive); }
    void OnDisable() override { ShowDrawing(false); }
    void Start() override { CreatePathRequest(); }
    void Update() override;
    void OnDestroy() override;

    PathActualStatus GetPathActualStatus() const;
    bool IsPathCompatibility(float maxDisntace) const;
    bool IsTarget() const { return static_cast<bool>(target); }

    virtual void OnPathFound(const std::vector<glm::vec3>& found, bool successful);
    virtual void Show() { isActive = true; }
    virtual void Hide() { isActive = false; }

protected:
    void CreatePathRequest();
    // Shows or hides the objects the drawing made, leaving IsActive as it is.
    virtual void ShowDrawing(bool) {}
    std::vector<glm::vec3>& MutablePath() { return path; }
    // Where made objects go: under the path controller's object, or at the root without one.
    static wm::Transform* ControllerTransform();
    static void SetActive(const wm::Ref<wm::GameObject>& object, bool active);
    // A copy of a template under parent; templates may wait inactive in the scene, their
    // copies start active.
    static wm::GameObject* Copy(wm::GameObject* prefab, wm::Transform* parent);

private:
    // The two points the current route was asked between.
    struct Ends {
        glm::vec3 from, to;
    };

    // A transform's world position as last worked out, and the chain stamp it stands for.
    struct Placed {
        wm::Ref<wm::Transform> of;
        uint64_t stamp = 0;
        glm::vec3 position{0};
    };
    // The route is checked every frame while its ends seldom move.
    static glm::vec3 PositionOf(wm::Transform* transform, Placed& last);

    std::vector<glm::vec3> path;
    std::vector<glm::vec3> previousPath;
    mutable Placed ownPlace, targetPlace;
    std::optional<Ends> askedEnds;
    bool isActive = false;
};
