#pragma once
// Marks the seated boss of the glass-slide finish, with the body a push throws off its seat.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ThrowGame {

class BossHere : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(BossHere, wm::MonoBehaviour, "BossHere")
public:
    void visit(wm::FieldVisitor& v) override { v.field("forcePoint", forcePoint); }

    wm::Ref<wm::GameObject> forcePoint;
};

}  // namespace ThrowGame
