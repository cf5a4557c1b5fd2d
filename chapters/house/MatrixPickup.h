#pragma once
// The cradle's mattress: the baby in hand is laid back in the cradle.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ReferenceManager;

class MatrixPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(MatrixPickup, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    int id = 31;

private:
    void AfterCradle(ReferenceManager& house);
};
