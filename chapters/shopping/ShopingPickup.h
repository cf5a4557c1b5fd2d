#pragma once
// The shared use of the supermarket chapter's usable objects: the use sound at the object,
// the object marked as what the mother holds, the item's own effect, then the step closed
// unless the item leaves it to a later moment. The controller makes an object usable only
// while it is the current target, so none tests the step itself.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager_Shoping;

class ShopingPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ShopingPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() final;

    int id = 67;

protected:
    using C = ReferenceManager_Shoping;
    // The item's own effect; true when the step is closed now.
    virtual bool Use(C& c) = 0;
    // Whether the use marks the item as held.
    virtual bool MarksHand() const { return true; }

    static void Show(const wm::Ref<wm::GameObject>& o, bool shown);
    void SelfOff() { gameObject()->SetActive(false); }
};
