/*
 * Steps through a list of pictures by polling for touches, using a delay flag as a lock between
 * steps. Update swaps the picture, sets the flag and schedules DelayHandler to clear it; once the
 * list has run out, the next accepted touch goes to DisableCanvas.
 */
#include "chapters/house/ControllerTotorial.h"

#include "core/RunningChapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"

WM_REGISTER_COMPONENT(ControllerTotorial)

void ControllerTotorial::BindMethods(wm::MethodTable& t) {
    // Invoke in Update names DelayHandler by this string, so the two must match.
    t.Add("DelayHandler", &ControllerTotorial::DelayHandler);
    t.Add("DisableCanvas", &ControllerTotorial::DisableCanvas);
}

void ControllerTotorial::visit(wm::FieldVisitor& v) {
    v.field("UIObjects", UIObjects);
    v.field("counter", counter);
    v.field("delay", delay);
    v.field("TotorialObj", TotorialObj);
    v.field("last", last);
}

void ControllerTotorial::Start() {
    if (!UIObjects.empty() && UIObjects[0]) UIObjects[0]->SetActive(true);
}

void ControllerTotorial::Update() {
    // A finger held down counts as a touch in every frame, so without the flag one press would run
    // through all the pictures.
    if (wm::Input::touchCount() == 0 || delay) return;
    if (last) return DisableCanvas();
    for (auto& picture : UIObjects)
        if (picture) picture->SetActive(false);
    delay = true;
    if (counter >= 0 && counter < static_cast<int>(UIObjects.size()) && UIObjects[counter])
        UIObjects[counter]->SetActive(true);
    ++counter;
    Invoke("DelayHandler", kTouchPause);
    // With three pictures and counter starting at 1, two touches show pictures 1 and 2, counter
    // reaches 3 and last is set; the third touch closes the series.
    if (counter >= static_cast<int>(UIObjects.size())) last = true;
}

void ControllerTotorial::DisableCanvas() {
    RunningChapter::OnPositiveButton();
    gameObject()->SetActive(false);
    wm::Destroy(gameObject(), kDestroyAfter);
}
