/*
 * Turns a pointer toward its target on each physics step while the flag is set, and leaves it
 * alone when the holder or the target is missing.
 */
#include "core/Navigation.h"

#include "core/LookRotation.h"

WM_REGISTER_COMPONENT(Navigation)

void Navigation::visit(wm::FieldVisitor& v) {
    v.field("NavigationPointerHolder", NavigationPointerHolder);
    v.field("isNavigationPointer", isNavigationPointer);
    v.field("navigatePointerTarget", navigatePointerTarget);
}

void Navigation::FixedUpdate() {
    if (isNavigationPointer) NavigatePointer();
}

void Navigation::NavigatePointer() {
    if (!NavigationPointerHolder || !navigatePointerTarget) return;
    // The direction is measured from this component's own position, not from the holder's.
    NavigationPointerHolder->SetRotation(LookRotation(navigatePointerTarget->position() - transform()->position()));
}
