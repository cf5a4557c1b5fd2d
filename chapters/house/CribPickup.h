#pragma once
// The baby as a use target: what the mother holds (the held item's name), the level type and
// the house controller's chore flags decide whether using the baby finishes a chore (often
// the level), starts one, lifts the baby, or gives error feedback.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;
namespace wm {
class GameObject;
}

class CribPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(CribPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    wm::Ref<wm::Transform> myTransform;
    wm::Ref<wm::GameObject> cribChoosni;  // the pacifier at the baby's mouth
    // The feeder at the baby's mouth; its first two children carry its look.
    wm::Ref<wm::GameObject> cribFeeder;

private:
    // With something in hand the first matching row wins; a hand that matches none does nothing.
    void WithItem(ReferenceManager& house);
    void PutPlateOnChair(ReferenceManager& house);
    void GiveToy(ReferenceManager& house);
    void RefuseToy(ReferenceManager& house);
    void StopCrawlForGood(ReferenceManager& house);
    void GiveFeeder(ReferenceManager& house);
    void GivePacifier(ReferenceManager& house);
    void GivePowder(ReferenceManager& house);
    void GiveShampoo(ReferenceManager& house);
    void PutOnNapkin(ReferenceManager& house);
    void GiveSpoon(ReferenceManager& house);
    void CoverWithBlanket(ReferenceManager& house);
    void Dress(ReferenceManager& house);

    // With empty hands each lift tests its own row and says whether it took the baby.
    void WithEmptyHands(ReferenceManager& house);
    bool LiftForBath(ReferenceManager& house);
    bool LiftOutOfTub(ReferenceManager& house);
    bool LiftForFeeding(ReferenceManager& house);
    bool LiftToFillingTub(ReferenceManager& house);
    bool LiftForPeeBath(ReferenceManager& house);
    bool LiftForPram(ReferenceManager& house);

    void PickupSound() const;
    void ErrorClip() const;
};
