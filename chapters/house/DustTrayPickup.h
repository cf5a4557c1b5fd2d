#pragma once
// The garbage tray: taken after the bath, with the cradle's rail closed, to scoop the poops.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class DustTrayPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(DustTrayPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 20;
};
