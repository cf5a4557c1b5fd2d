#pragma once
// The baby's pram: used with the baby in the hands it takes the baby in; used again with
// empty hands the mother pushes it out of the house.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class PramPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(PramPickup, wm::MonoBehaviour)
public:
    static constexpr float kPramSoundVolume = 0.99f;

    void PickUpItem() override;

private:
    void PushAway(ReferenceManager& house);
    void PutBabyIn(ReferenceManager& house);
};
