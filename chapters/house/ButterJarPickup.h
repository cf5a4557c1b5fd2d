#pragma once
// The butter jar (id 1) or the jelly jar (id 2): used with anything in hand, it spreads onto
// the toast; any other id does nothing.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ButterJarPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ButterJarPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 55;
};
