#pragma once
// A door that stands open while anything is inside its trigger.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

class OpenDoor : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(OpenDoor, wm::MonoBehaviour)
public:
    void Start() override;
    void OnTriggerEnter(wm::Collider*) override { Set(true); }
    void OnTriggerExit(wm::Collider*) override { Set(false); }

    wm::Ref<wm::Animator> _animator;

private:
    void Set(bool open) {
        if (_animator) _animator->SetBool("open", open);
    }
};
