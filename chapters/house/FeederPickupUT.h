#pragma once
// The simpler feeder of the levels run by instruction lists: each use takes it from the
// counter or puts it back there, and completes the running instruction.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class FeederPickupUT : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(FeederPickupUT, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void PickUpItem() override;

    wm::Ref<wm::GameObject> cover1, cover2, botle;  // the closed cover, the opened cover, the bottle
};
