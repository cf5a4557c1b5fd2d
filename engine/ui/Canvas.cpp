/*
 * Finds a canvas's place among those above it by walking up the parents, and takes the pixel scale
 * from the root canvas alone.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiTree.h"

namespace wm {

WM_REGISTER_COMPONENT(Canvas)

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (UiTree::CanvasOf(t->gameObject())) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found, so the topmost wins; without one above, the canvas
    // is its own root.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = UiTree::CanvasOf(t->gameObject())) root = c;
    return root;
}

float Canvas::scaleFactor() {
    return CanvasScaler::FactorOf(UiTree::ComponentOf<CanvasScaler>(rootCanvas()->gameObject()));
}

void Canvas::visit(FieldVisitor& v) {
    v.field("renderMode", renderMode);
    v.field("sortingOrder", sortingOrder);
    v.field("overrideSorting", overrideSorting);
    v.field("planeDistance", planeDistance);
}

}  // namespace wm
