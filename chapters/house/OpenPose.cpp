#include "chapters/house/OpenPose.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

WM_REGISTER_COMPONENT(OpenPose)

void OpenPose::visit(wm::FieldVisitor& v) {
    v.field("animator", animator);
    v.field("parameter", parameter);
    v.field("openRotation", openRotation);
    v.field("openOffset", openOffset);
    v.field("seconds", seconds);
    v.field("spinSpeed", spinSpeed);
    v.field("swingAwayFrom", swingAwayFrom);
}

// The scene gives the shut pose; a door already open when it starts stands open at once.
void OpenPose::Start() {
    shutPosition_ = transform()->localPosition();
    shutRotation_ = transform()->localRotation();
    if (spinSpeed != 0 || !Flag()) return;
    heading_ = true;
    sign_ = SwingSign();
    Apply(1);
}

// Read every frame: the search by name waits for a new controller or flag name.
bool OpenPose::Flag() {
    wm::Animator* a = animator.get();
    if (!a) return false;
    if (a->runtimeAnimatorController() != flagController_ || parameter != flagName_) FindFlag(*a);
    return flagIndex_ >= 0 ? a->GetBoolAt(flagIndex_) : a->GetBool(parameter);  // by name, it says what is wrong
}

void OpenPose::FindFlag(const wm::Animator& a) {
    flagController_ = a.runtimeAnimatorController();
    flagName_ = parameter;
    flagIndex_ = a.BoolIndex(parameter);
}

void OpenPose::Update() {
    const bool on = Flag();
    if (spinSpeed != 0) {
        if (on) transform()->Rotate({0, spinSpeed * wm::Time::deltaTime(), 0});
        return;
    }
    if (on != heading_) Head(on);
}

// A turn of the flag mid-swing goes back from where the part is, in the time left.
void OpenPose::Head(bool open) {
    heading_ = open;
    if (tween_) tween_->Kill();
    tween_ = nullptr;
    if (open && openness_ < 0.01f) sign_ = SwingSign();  // from shut, not turning back mid-swing
    const float goal = open ? 1.0f : 0.0f;
    const float time = seconds * std::abs(goal - openness_);
    if (time <= 0) return Apply(goal);
    tween_ = wm::Tweens::Float(openness_, goal, time, [this](float value) { Apply(value); })
                 ->SetEase(wm::Ease::InOutSine)
                 ->SetTarget(this);
}

void OpenPose::Apply(float openness) {
    openness_ = openness;
    transform()->SetLocalRotation(shutRotation_ * wm::EulerToQuat(openRotation * (openness * sign_)));
    transform()->SetLocalPosition(shutPosition_ + openOffset * openness);
}

// -1 when the one to keep clear stands on the side of the shut part that its first child
// would swing out to.
float OpenPose::SwingSign() const {
    wm::Transform* parent = transform()->parent();
    if (!swingAwayFrom || !parent || transform()->childCount() == 0) return 1;
    const glm::vec3 leaf = transform()->GetChild(0)->localPosition();
    const glm::vec3 hinge = parent->TransformPoint(shutPosition_);
    const glm::vec3 shut = parent->TransformPoint(shutPosition_ + shutRotation_ * leaf);
    const glm::vec3 open = parent->TransformPoint(shutPosition_ + shutRotation_ * (wm::EulerToQuat(openRotation) * leaf));
    if (glm::distance(shut, hinge) < 1e-4f) return 1;
    // across the shut part only: along it, the swing also draws the part towards its hinge
    const glm::vec3 along = glm::normalize(shut - hinge);
    glm::vec3 out = open - shut;
    out -= along * glm::dot(out, along);
    return glm::dot(swingAwayFrom->position() - shut, out) > 0 ? -1.0f : 1.0f;
}
