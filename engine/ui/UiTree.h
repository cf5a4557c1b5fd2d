#pragma once
// Lays the UI out: from the screen, the canvases, the rect transforms and the layout
// groups to a frame and a rectangle on screen for every UI object. Hit-testing, the
// script verbs and the renderer all read these same rectangles.
//
// Screen points are pixels from the bottom-left corner, y up. A root canvas with scale
// factor f (its CanvasScaler, else 1) on a W x H screen has the rectangle
// (-W/2f, -H/2f, W/f, H/f) around its pivot at the screen's centre: a point p of its frame
// is at (W/2, H/2) + f * p. A screen-overlay root canvas's Transform is placed to match
// (position (W/2, H/2, 0), no rotation, scale f), so world positions of its elements are
// screen pixels.
//
// A child with a RectTransform in a parent whose rectangle is P (in the parent's frame):
//   anchor corners   A0 = P.min + anchorMin * P.size,  A1 = P.min + anchorMax * P.size
//   size             S  = (A1 - A0) + sizeDelta
//   pivot position   L  = A0 + (A1 - A0) * pivot + anchoredPosition   (its local position)
//   rectangle        (-S * pivot, S) around the pivot, in its own frame
//   frame            origin = parent.origin + parent.scale * L,  scale = parent.scale * localScale
// A child without a RectTransform keeps its parent's rectangle, moved by its Transform's
// local position and scaled by its local scale. Rotation plays no part.
//
// Canvas groups multiply their alpha and combine interactable and blocks-raycasts down
// the tree (ignoreParentGroups starts afresh); a RectMask clips everything below it to its
// rectangle; the screen clips everything.

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiNode.h"

namespace wm {

class Graphic;
struct UiParts;

class UiTree {
public:
    // The object as laid out now, laying out its ancestors on the way; empty when no
    // canvas is at or above it.
    static std::optional<UiNode> Describe(GameObject* object);
    // Whether the canvas groups at or above the object, up to its top canvas, let a person
    // operate it (true outside any canvas): the node's `interactable` without the layout.
    static bool GroupsAllowInteraction(GameObject* object);
    // Every active object at or under a canvas, laid out, in draw order (bottom first):
    // canvases in their sorting order, each one's objects parents before children and
    // siblings in order.
    static void Walk(const std::function<void(const UiNode&)>& visit);
    // The same, leaving out what cannot be at the screen point: everything at or under a
    // switched-off canvas, and what lies under an object whose clip for its children (the
    // screen's, its masks') leaves the point out.
    static void WalkAt(glm::vec2 point, const std::function<void(const UiNode&)>& visit);
    // Lays out every canvas; the frame does it before routing the pointers.
    static void RefreshAll();

    // One step down, as Describe takes it: the child's node from its parent's as just laid
    // out, the parent's layout group placing its children first.
    static UiNode Child(const UiNode& parent, GameObject* child);

    // An object's component of an engine type, found by the engine's type records rather
    // than a dynamic_cast over every component: the walks ask this of every node.
    template <class T>
    static T* ComponentOf(const GameObject* object) {
        return static_cast<T*>(object->GetComponent(T::StaticType()));
    }
    // The object's canvas, as ComponentOf finds it, from the parts the walks keep.
    static Canvas* CanvasOf(const GameObject* object);
    // Its graphic the same way: the hit test asks it of every node under the point.
    static Graphic* GraphicOf(const GameObject* object);

private:
    // The same with the object's layout parts found once (`parts` gets the object's own).
    // `lists` is ComponentLists::changes(), read once for the pass: it runs no game code.
    static std::optional<UiNode> Describe(GameObject* object, UiParts& parts, uint64_t lists);
    static UiNode Child(const UiNode& parent, GameObject* child, const UiParts& parts);
    // `at`, when given, leaves out what cannot be at that point (see WalkAt).
    static void VisitSubtree(const UiNode& node, const UiParts& parts, const std::function<void(const UiNode&)>& visit,
                             const glm::vec2* at);
    static void WalkCanvases(const std::function<void(const UiNode&)>& visit, const glm::vec2* at);
    static void LayOutSubtree(const UiNode& node, const UiParts& parts, uint64_t lists);
    // What the root canvas's layout reads, as it stands.
    static Canvas::LaidOut LaidOutNow(const Canvas* canvas, const Rect& rect, glm::vec2 scale);
};

}  // namespace wm
