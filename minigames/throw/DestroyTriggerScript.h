#pragma once
// A door in front of a row of crates: the diaper bursts it, and every crate behind it.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class DestroyTriggerScript : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(DestroyTriggerScript, wm::MonoBehaviour, "DestroyTriggerScript")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> cratesParent;  // its children carry ExplodeObject1

    void OnTriggerEnter(wm::Collider* other) override;
    void DestroyAllCrates();
};

}  // namespace ThrowGame
