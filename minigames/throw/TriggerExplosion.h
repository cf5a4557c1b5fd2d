#pragma once
// An ice block's link to the explosive it sets off when the diaper breaks it.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace ThrowGame {

class TriggerExplosion : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(TriggerExplosion, wm::MonoBehaviour, "TriggerExplosion")
public:
    void visit(wm::FieldVisitor& v) override { v.field("explosionPoint", explosionPoint); }

    wm::Ref<wm::Transform> explosionPoint;
};

}  // namespace ThrowGame
