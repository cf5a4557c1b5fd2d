#pragma once
// One of the baby's outfits in the wardrobe: taken once the baby is powdered and wears the
// clean diaper; taking another puts the one held back.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class ClothPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ClothPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    wm::Ref<wm::Transform> myTransform;
    int clothes_id = 0;  // this outfit's index in the controller's clothes lists

private:
    void SwapOutfit(ReferenceManager& house);
    void TakeOutfit(ReferenceManager& house);
    void Hold(ReferenceManager& house);
    bool KnownOutfit(const ReferenceManager& house) const;
};
