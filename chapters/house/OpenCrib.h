#pragma once
// The cradle's side rail: closing it once the baby is back ends the baby part of the
// rescue and bath levels.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class OpenCrib : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(OpenCrib, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void PickUpItem() override;
    void SetCribDoor(bool val);
    bool isDoorOpen() const { return animator && animator->GetBool("isOpen"); }

    wm::Ref<wm::Animator> animator;
    wm::Ref<wm::Transform> myTransform;
};
