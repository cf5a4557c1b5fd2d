/*
 * Registers the component and passes its four settings to a field visitor under their own names.
 */
#include "engine/ui/CanvasGroup.h"

namespace wm {

WM_REGISTER_COMPONENT(CanvasGroup)

void CanvasGroup::visit(FieldVisitor& v) {
    v.field("alpha", alpha);
    v.field("interactable", interactable);
    v.field("blocksRaycasts", blocksRaycasts);
    v.field("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace wm
