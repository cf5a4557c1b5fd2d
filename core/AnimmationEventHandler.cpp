/*
 * Steps through the event lists by a counter that starts over on enable; an event beyond the last
 * list is logged and dropped.
 */
#include "core/AnimmationEventHandler.h"

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(AnimmationEventHandler)

void AnimmationEventHandler::BindMethods(wm::MethodTable& t) {
    t.Add("Call_Animation_Event", &AnimmationEventHandler::Call_Animation_Event);
}

void AnimmationEventHandler::Call_Animation_Event() {
    if (Event_Counter >= static_cast<int>(My_events.size())) {
        wm::Log::Error("This animation event is not enabled: check the events of " + gameObject()->name());
        return;
    }
    // The counter moves on before the list runs, so a list that re-enables this object keeps the
    // reset to 0.
    My_events[Event_Counter++].Invoke();
}
