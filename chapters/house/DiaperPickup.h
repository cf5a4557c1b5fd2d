#pragma once
// A diaper of the house, told apart by its object's name: the one the baby wears
// ("DiapperCrib": pulled off dirty, later the clean one put on), the clean ones in the drawer
// ("Diapper", "Diapper1", "Diapper2") and a loose one lying about ("DiapperWithRb").

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class DiaperPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(DiaperPickup, wm::MonoBehaviour)
public:
    void Start() override;
    void PickUpItem() override;

    wm::Ref<wm::Transform> myTransform;

private:
    void TakeLoose(ReferenceManager& house);
    void AtTheBaby(ReferenceManager& house);
    void PullOff(ReferenceManager& house);
    void PutOn(ReferenceManager& house);
    void TakeClean(ReferenceManager& house);
    void Sound() const;
};
