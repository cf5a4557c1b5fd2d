/*
 * Loops a hand across the screen between the projections of two world objects. StartTutorial
 * projects both points once through Cam and starts RepositionIt, which glides, jumps back and
 * repeats; objects that move later aren't followed until StartTutorial is called again.
 */
#include "minigames/arcade/dragsort/ExampleClass.h"

#include <glm/glm.hpp>

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(ExampleClass)

void ExampleClass::BindMethods(wm::MethodTable& t) { t.Add("StartTutorial", &ExampleClass::StartTutorial); }

void ExampleClass::visit(wm::FieldVisitor& v) {
    v.field("Cam", Cam);
    v.field("startPos", startPos);
    v.field("targetPos", targetPos);
    v.field("speed", glide.speed);
}

void ExampleClass::StartTutorial() {
    SetShown(Cam, true);
    auto* camera = Cam ? Cam->GetComponent<wm::Camera>() : nullptr;
    // Cam is already shown by now, even when a missing camera component or end point stops the
    // tutorial here.
    if (!camera || !startPos || !targetPos) return;
    startScreenPos = camera->WorldToScreenPoint(startPos->transform()->position());
    screenPos = camera->WorldToScreenPoint(targetPos->transform()->position());
    const glm::vec3 from{startScreenPos.x, startScreenPos.y, 0};
    transform()->SetPosition(from);
    // A repeated call ends the loop already running; otherwise two would move the same transform.
    StopAllCoroutines();
    glide.fractionOfJourney = 0;
    StartCoroutine(RepositionIt(from, {screenPos.x, screenPos.y, 0}));
}

// One pass after another until the hand's object is hidden, which ends its coroutines.
wm::Coroutine ExampleClass::RepositionIt(glm::vec3 from, glm::vec3 to) {
    const glm::quat still{1, 0, 0, 0};
    while (true) {
        // Stamped anew for each pass, so the glide is timed from its own start and not from the
        // first one.
        startTime = wm::Time::time();
        co_await glide.Move(transform(), from, to, still, still, startTime, false);
        from = {startScreenPos.x, startScreenPos.y, 0};
        to = {screenPos.x, screenPos.y, 0};
        transform()->SetPosition(from);
    }
}
