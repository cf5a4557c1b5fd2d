#pragma once
// A door that stands open while anything is inside its trigger.

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerReceiver.h"

class OpenDoor : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(OpenDoor, wm::MonoBehaviour)
public:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;

    wm::Ref<wm::Animator> _animator;

private:
    // One walking out shuts the door only when no one else is still in it; a collider
    // switched off or removed inside leaves without a message, so it is let go here.
    void Refresh();
    std::vector<wm::Ref<wm::Collider>> inside_;
};
