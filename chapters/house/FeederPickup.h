#pragma once
// The feeder of the story levels: taken dirty to the tap; with the milk pack in hand its
// cover opens for the pouring, the next use closes it and puts the milk back, and the use
// after that takes the ready feeder to the baby. Its look follows the wash whenever it shows.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class FeederPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(FeederPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void PickUpItem() override;

    wm::Ref<wm::GameObject> cover1, cover2, botle;  // the closed cover, the opened cover, the bottle
    bool removeOnUse = true;  // false: taking it only makes it the held item

private:
    void TakeDirty(ReferenceManager& house);
    void RefuseDirty(ReferenceManager& house);
    void OpenForMilk(ReferenceManager& house);
    void CloseCover(ReferenceManager& house);
    void TakeReady(ReferenceManager& house);
    void Hold(ReferenceManager& house);
    bool HasCovers() const { return cover1 && cover2; }
};
