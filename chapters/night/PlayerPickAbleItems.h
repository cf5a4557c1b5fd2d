#pragma once
// On the third-person player: what is in reach, an item ("Usable") or a car ("DriveCar"), and
// the use button that takes it.

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

class PlayerPickAbleItems : public Singleton<PlayerPickAbleItems>, public wm::TriggerReceiver {
    WM_COMPONENT(PlayerPickAbleItems, Singleton<PlayerPickAbleItems>)
public:
    wm::Ref<wm::GameObject> currentPickAble, currentInteractAble;

    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;
};
