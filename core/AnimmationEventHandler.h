#pragma once
// Relays the animation events of the object's clips to event lists set in the scene: each
// event fires the next list in order, from the first again each time the object is shown.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"

class AnimmationEventHandler : public wm::MonoBehaviour {
    WM_COMPONENT(AnimmationEventHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("My_events", My_events); }

    int Event_Counter = 0;
    std::vector<wm::EventList> My_events;

    void OnEnable() override { Event_Counter = 0; }
    void Call_Animation_Event();
};
