#include "minigames/arcade/dragsort/ExampleClass.h"

#include <algorithm>

#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(ExampleClass)

void ExampleClass::BindMethods(wm::MethodTable& t) { t.Add("StartTutorial", &ExampleClass::StartTutorial); }

void ExampleClass::visit(wm::FieldVisitor& v) {
    v.field("Cam", Cam);
    v.field("startPos", startPos);
    v.field("targetPos", targetPos);
}

void ExampleClass::StartTutorial() {
    SetShown(Cam, true);
    auto* camera = Cam ? Cam->GetComponent<wm::Camera>() : nullptr;
    if (!camera || !startPos || !targetPos) return;
    from_ = camera->WorldToScreenPoint(startPos->transform()->position());
    to_ = camera->WorldToScreenPoint(targetPos->transform()->position());
    from_.z = to_.z = 0;
    transform()->SetPosition(from_);
    elapsed_ = 0;
}

void ExampleClass::Update() {
    if (elapsed_ < 0) return;
    elapsed_ += wm::Time::deltaTime();
    const float t = std::min(elapsed_ / kSlideTime, 1.0f);
    transform()->SetPosition(from_ + (to_ - from_) * t);
    if (t >= 1) elapsed_ = -1;
}
