#pragma once
// The marker at the dog house in the first level: the bowl goes down by the house and the
// eating puppy walks to it.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"
#include "engine/core/Ref.h"

class ParticleAtDogHouse : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ParticleAtDogHouse, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    wm::Ref<wm::GameObject> dog;  // the eating puppy
};
