#pragma once
// One step of a guided tutorial over the interface: the object it highlights, what shows with
// it, and the scene events at its start and end.

#include "engine/core/EventList.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

enum class TutorialType { STORE_TUTORIAL = 0, MINIGAME_TUTORIAL = 1 };

struct TutorialTask {
    int id = 0;
    bool isCompleted = false;
    bool isShowOnTop = false;   // the object draws above the dimming
    bool isShowBGPanel = false;  // the dimming shows during the step
    float delayTimeOnTaskEndEvent = 0;
    wm::Ref<wm::GameObject> taskObjectToActivate, secondaryObject;
    wm::EventList onTaskStart, onTaskEnd;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("isCompleted", isCompleted);
        v.field("isShowOnTop", isShowOnTop);
        v.field("isShowBGPanel", isShowBGPanel);
        v.field("delayTimeOnTaskEndEvent", delayTimeOnTaskEndEvent);
        v.field("taskObjectToActivate", taskObjectToActivate);
        v.field("secondaryObject", secondaryObject);
        v.field("onTaskStart", onTaskStart);
        v.field("onTaskEnd", onTaskEnd);
    }
};
