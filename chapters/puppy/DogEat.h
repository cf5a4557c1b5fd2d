#pragma once
// The eating puppy of the first level: walks straight to the bowl and eats, then tells the
// level controller.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class DogEat : public wm::MonoBehaviour {
    WM_COMPONENT(DogEat, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void EatComplete();

    float speed = 0.5f;
    wm::Ref<wm::GameObject> target;
    bool checker = false;  // arrived
};
