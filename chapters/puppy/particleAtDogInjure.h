#pragma once
// The marker at the injured puppy: with the pad and the cotton in hand the close-up camera
// glides in; without them the player is sent to the first-aid kit.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "player/IPickable.h"

class particleAtDogInjure : public wm::MonoBehaviour, public IPickable, public wm::TriggerReceiver {
    WM_COMPONENT(particleAtDogInjure, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void OnDestroy() override { StopAllCoroutines(); }
    void PickUpItem() override {}
    void OnTriggerEnter(wm::Collider* other) override;
    void EnableInjureCam();

private:
    wm::Coroutine SendToKit();
};
