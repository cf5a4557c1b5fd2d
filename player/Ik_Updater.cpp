/*
 * Copies its targets into an IKControl before enabling it, and on disable only switches it off,
 * leaving the targets in place.
 */
#include "player/Ik_Updater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(Ik_Updater)

void Ik_Updater::visit(wm::FieldVisitor& v) {
    v.field("_IK_Control", _IK_Control);
    v.field("RH", RH);
    v.field("LH", LH);
    v.field("LookAt", LookAt);
}

void Ik_Updater::OnEnable() {
    if (!_IK_Control) return;
    // An unset target does not clear the control's own.
    if (RH) _IK_Control->rightHandObj = RH;
    if (LH) _IK_Control->LeftHandObj = LH;
    if (LookAt) _IK_Control->lookObj = LookAt;
    _IK_Control->SetEnabled(true);
}

void Ik_Updater::OnDisable() {
    if (_IK_Control) _IK_Control->SetEnabled(false);
}
