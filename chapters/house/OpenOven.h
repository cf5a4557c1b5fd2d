#pragma once
// A door with a turntable: the microwave oven, and in one level the washing machine's
// door. A scene singleton the house controller drives for baking and at level reset.

#include "core/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class OpenOven : public Singleton<OpenOven>, public IPickable {
    WM_COMPONENT(OpenOven, Singleton<OpenOven>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void PickUpItem() override;
    void SetOven(bool val);
    void SetOvenRotation(bool val);
    bool isDoorOpen() const { return animator && animator->GetBool("isOpen"); }
    void SetIsDoorCloseOpen() { isDoorIsOpening = false; }

    wm::Ref<wm::Animator> animator;
    wm::Ref<wm::Animator> animatorRotation;
    wm::Ref<wm::Transform> myTransform;
    bool isDoorIsOpening = false;

private:
    void Closed(int level);
    void Opened(int level);
};
