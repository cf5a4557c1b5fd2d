#pragma once
// The coffee machine: it takes the cocoa and the milk, and gives the mug once the coffee is made.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class TeaMakerPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(TeaMakerPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    void PlayCoffeeMakeAnim();  // the milk is in: the machine runs

private:
    void PourMilk(ReferenceManager& house);
    void TakeMug(ReferenceManager& house, bool fromEmptyHands);

    int id = 53;
};
