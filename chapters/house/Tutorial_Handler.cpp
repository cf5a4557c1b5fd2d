#include "chapters/house/Tutorial_Handler.h"

#include "chapters/house/TutorialManager.h"
#include "core/RunningChapter.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Tutorial_Handler)

void Tutorial_Handler::BindMethods(wm::MethodTable& t) {
    t.Add("Handler_Tutorial", &Tutorial_Handler::Handler_Tutorial);
    t.Add("Tutorial_Part_Completed", &Tutorial_Handler::Tutorial_Part_Completed);
}

void Tutorial_Handler::visit(wm::FieldVisitor& v) {
    v.field("SubTutorial_Event_Start", SubTutorial_Event_Start);
    v.field("Is_Completed", Is_Completed);
    v.field("Tutorial_Progress", Tutorial_Progress);
    v.field("Is_DragAble", Is_DragAble);
    v.field("CanEnable_Interactable_Control", CanEnable_Interactable_Control);
    v.field("joystickCenter_Orignal", joystickCenter_Orignal);
    v.field("joyStickCenter_fake", joyStickCenter_fake);
    v.field("handParent", handParent);
    v.field("isSingleTutorial", isSingleTutorial);
    v.field("SubTutorial_Event_End", SubTutorial_Event_End);
}

void Tutorial_Handler::ShowFakeKnob(bool fake) {
    // The knobs are swapped only as a pair; if either is missing, the real one is left as it is
    // rather than hidden without a replacement.
    if (joystickCenter_Orignal && joyStickCenter_fake) {
        joystickCenter_Orignal->SetActive(!fake);
        joyStickCenter_fake->SetActive(fake);
    }
    if (handParent) handParent->SetActive(fake);
}

void Tutorial_Handler::OnEnable() { ShowFakeKnob(true); }

void Tutorial_Handler::OnDisable() { ShowFakeKnob(false); }

void Tutorial_Handler::Handler_Tutorial() { SubTutorial_Event_Start.Invoke(); }

void Tutorial_Handler::Tutorial_Part_Completed() {
    // The end events run before the next step, so that step has the last word on objects both of
    // them switch.
    SubTutorial_Event_End.Invoke();
    RunningChapter::PlayTutorial();
    SetEnabled(false);  // a hint completes once until it is enabled again
}

void Tutorial_Handler::OnPointerDown(wm::PointerEventData&) {
    // A one-shot hint closes on the press without completing, so the tutorial does not advance.
    if (!enabled() || !isSingleTutorial) return;
    isSingleTutorial = false;
    gameObject()->SetActive(false);
}

void Tutorial_Handler::OnPointerUp(wm::PointerEventData&) {
    // A draggable hint ignores the release and completes by dragging time alone.
    if (!enabled() || Is_DragAble) return;
    Tutorial_Progress = 1;
    Tutorial_Part_Completed();
}

void Tutorial_Handler::OnDrag(wm::PointerEventData&) {
    if (!enabled() || !Is_DragAble) return;
    // Only time with drag events counts, and a pause keeps what was gained: at 0.03 s a frame each
    // event adds 0.02, so about 50 fill it.
    Tutorial_Progress += wm::Time::deltaTime() / kDragSeconds;
    if (Tutorial_Progress >= 1) Tutorial_Part_Completed();
}

void Tutorial_Handler::OnTriggerEnter(wm::Collider* other) {
    if (!enabled() || !other || !other->gameObject()->CompareTag("Player")) return;
    if (auto* tutorial = TutorialManager::Instance(); tutorial && tutorial->Tutorial_Counter == 0) {
        // Walking in before touching the walk hint: the look step comes next.
        ShowFakeKnob(false);
        // Step 0 would show the walk hint again, so the counter is moved past it before the next
        // step is requested.
        tutorial->Tutorial_Counter = 1;
    }
    Tutorial_Part_Completed();
    gameObject()->SetActive(false);
}
