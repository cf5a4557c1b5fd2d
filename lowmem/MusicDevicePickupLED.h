/*
 * Declares a pickable object whose use hands it to the low-memory house controller as the held
 * item; its id is the one visited field.
 */
#pragma once
// The music player on the table.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

namespace led {

class MusicDevicePickupLED : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT_NAMED(MusicDevicePickupLED, wm::MonoBehaviour, "MusicDevicePickupLED")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;

    int id = 34;
    wm::Ref<wm::Transform> myTransform;
};

}  // namespace led
