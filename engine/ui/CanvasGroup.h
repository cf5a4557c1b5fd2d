#pragma once
// Fades, locks or lets clicks through a whole subtree of UI: alpha multiplies down the
// tree, interactable and blocksRaycasts combine with those above unless the group ignores
// its parents' groups. A disabled group does nothing.

#include "engine/core/Behaviour.h"

namespace wm {

class CanvasGroup : public Behaviour {
    WM_COMPONENT(CanvasGroup, Behaviour)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void visit(FieldVisitor& v) override;
};

}  // namespace wm
