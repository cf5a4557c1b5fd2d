#pragma once
// One box of a crate stack: finds its stack and, when it must be hit, puts itself on its list.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class WoodenBoxes : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(WoodenBoxes, wm::MonoBehaviour, "WoodenBoxes")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> boxesParent;
    bool mustHitBox = false;

    void Awake() override;
};

}  // namespace ThrowGame
