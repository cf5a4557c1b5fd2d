#pragma once
// One hint of the control tutorial: it notices that the player did what the hint asks (let
// go of a press on it, dragged on it for about 1.5 s, or walked into its trigger) and asks
// the running house controller for the tutorial's next step.

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "engine/ui/PointerHandlers.h"

class Tutorial_Handler : public wm::MonoBehaviour,
                         public wm::IPointerDownHandler,
                         public wm::IPointerUpHandler,
                         public wm::IDragHandler,
                         public wm::TriggerReceiver {
    WM_COMPONENT(Tutorial_Handler, wm::MonoBehaviour)
public:
    static constexpr float kDragSeconds = 1.5f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::EventList SubTutorial_Event_Start;
    bool Is_Completed = false;
    float Tutorial_Progress = 0;
    bool Is_DragAble = false;
    bool CanEnable_Interactable_Control = false;
    wm::Ref<wm::GameObject> joystickCenter_Orignal, joyStickCenter_fake, handParent;
    bool isSingleTutorial = false;
    wm::EventList SubTutorial_Event_End;

    void Handler_Tutorial();
    void Tutorial_Part_Completed();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(wm::PointerEventData& data) override;
    void OnPointerUp(wm::PointerEventData& data) override;
    void OnDrag(wm::PointerEventData& data) override;
    void OnTriggerEnter(wm::Collider* other) override;

private:
    void ShowFakeKnob(bool fake);
};
