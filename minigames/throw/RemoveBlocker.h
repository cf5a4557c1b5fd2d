#pragma once
// A stop marker's link to the barrier that goes when the rig stops there.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class RemoveBlocker : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(RemoveBlocker, wm::MonoBehaviour, "RemoveBlocker")
public:
    void visit(wm::FieldVisitor& v) override { v.field("blocker", blocker); }

    wm::Ref<wm::Transform> blocker;
};

}  // namespace ThrowGame
