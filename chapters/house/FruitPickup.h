#pragma once
// A dish on the dining table: each use is a bite, eaten by the hands' picking motion.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class FruitPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(FruitPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;
    void initAgain();  // shows the dish again
    int id = 25;
};
