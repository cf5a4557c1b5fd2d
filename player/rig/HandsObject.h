#pragma once
// The rig's current-weapon slot, which here carries the mother's hands: it reports where
// the camera looks and whether a weapon change or reload is under way (never, without arms).

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/PoseMemo.h"

class HandsObject : public wm::MonoBehaviour {
    WM_COMPONENT(HandsObject, wm::MonoBehaviour)
public:
    bool armed = false;  // a weapon is drawn
    bool reloading = false;
    bool switching = false;

    void visit(wm::FieldVisitor& v) override;
    // The main camera's forward direction; this object's own without a main camera.
    glm::vec3 lookDirection() const;

private:
    // Asked every frame while the view mostly holds still: kept by whose forward it is.
    mutable wm::PoseMemo<glm::vec3> look_;
};
