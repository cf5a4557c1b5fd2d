#pragma once
// One UI object as laid out now: its frame on screen, and what it inherits from the
// canvases, canvas groups and masks above it.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace wm {

struct UiNode {
    GameObject* object = nullptr;
    // A point of its own frame (units relative to its pivot) lands on screen at
    // origin + scale * point, in pixels.
    glm::vec2 origin{0};
    glm::vec2 scale{1};
    Rect rect;        // its rectangle in its own frame
    Rect screenRect;  // the same on screen
    Rect clip;        // what the screen and the masks above leave visible
    Rect clipForChildren;
    float alpha = 1;  // product of the canvas groups' alphas
    bool interactable = true;
    bool blocksRaycasts = true;
    bool canvasEnabled = true;  // every canvas at or above it is enabled

    glm::vec2 ToScreen(glm::vec2 local) const { return origin + scale * local; }
    Rect visibleRect() const { return Rect::Intersect(screenRect, clip); }
    // Active, under enabled canvases, not faded out, and with some of it on screen.
    bool visible() const {
        return object->activeInHierarchy() && canvasEnabled && alpha > 0 && !visibleRect().empty();
    }
};

}  // namespace wm
