#pragma once
// A slot of the egg crate: whether an item sits in it and whether it counts as free; an item
// that stays in it after its glide is locked there for good.

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class CheckObjectFlag : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(CheckObjectFlag, wm::MonoBehaviour)
public:
    static constexpr float kCheckDelay = 0.25f;

    void visit(wm::FieldVisitor& v) override;
    void OnTriggerStay(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;

    bool egg = false;
    bool empty = false;
    wm::Ref<wm::GameObject> currentObject;

    void ResetFlags() { egg = empty = false; }

private:
    wm::Coroutine CheckLater();
};
