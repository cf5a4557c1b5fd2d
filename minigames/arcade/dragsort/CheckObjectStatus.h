#pragma once
// A slot of the row sort: whether an item of its kind sits in it, locking that item in place
// once the finger has let go, and whether it is still free.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class CheckObjectStatus : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(CheckObjectStatus, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void OnTriggerStay(wm::Collider* other) override;

    bool currentObject = false;
    bool empty = true;
    std::string objectTag;

    void ResetFlags() { currentObject = empty = false; }
};
