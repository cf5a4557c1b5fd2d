/*
 * Runs a tween from its settings to its end. Advance adds frame time and takes off the delay, Goto
 * starts the tween if needed and detects the end, and RenderAt turns the position into a loop and
 * a time for the virtual Render. A sequence calls Goto directly on its tweens, with the delay
 * already taken off. Finish and MarkKilled handle completion and death, and a killed tween does
 * not come back.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace wm {

namespace {
constexpr double kEndTolerance = 1e-6;  // frame steps summed in doubles land a hair short
}

void FieldCodec<LoopType>::Read(const Json& j, LoopType& t, FieldVisitor&) {
    if (j == "Restart" || j == 0)
        t = LoopType::Restart;
    else if (j == "Yoyo" || j == 1)
        t = LoopType::Yoyo;
    else
        throw FieldError("expected a loop type: \"Restart\" or \"Yoyo\"");
}

// Clears the custom ease, which Progress would otherwise prefer. Like the other setters it returns
// shared_from_this(), so the tween must already be owned by a shared_ptr.
TweenHandle Tween::SetEase(Ease ease, EaseParams params) {
    ease_ = ease;
    easeParams_ = params;
    customEase_ = nullptr;
    return shared_from_this();
}

TweenHandle Tween::SetEase(Curve curve) {
    customEase_ = [curve = std::move(curve)](float t) { return curve.Evaluate(t); };
    return shared_from_this();
}

TweenHandle Tween::SetEase(std::function<float(float)> ease) {
    customEase_ = std::move(ease);
    return shared_from_this();
}

TweenHandle Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return shared_from_this();
}

TweenHandle Tween::SetLoops(int loops, LoopType type) {
    // A negative count means endless and is stored as -1; 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    loopType_ = type;
    return shared_from_this();
}

TweenHandle Tween::SetUpdate(bool realTime) {
    realTime_ = realTime;
    return shared_from_this();
}

TweenHandle Tween::SetId(std::string id) {
    id_ = std::move(id);
    return shared_from_this();
}

// Keeps the object's key, not the pointer, so a destroyed target is noticed by a failed lookup.
// Null removes the tie.
TweenHandle Tween::SetTarget(const Object* target) {
    hasTarget_ = target != nullptr;
    targetKey_ = target ? target->key() : 0;
    return shared_from_this();
}

TweenHandle Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return shared_from_this();
}

TweenHandle Tween::OnStart(Callback call) {
    onStart_ = std::move(call);
    return shared_from_this();
}
TweenHandle Tween::OnUpdate(Callback call) {
    onUpdate_ = std::move(call);
    return shared_from_this();
}
TweenHandle Tween::OnComplete(Callback call) {
    onComplete_ = std::move(call);
    return shared_from_this();
}
TweenHandle Tween::OnKill(Callback call) {
    onKill_ = std::move(call);
    return shared_from_this();
}

bool Tween::TargetAlive() const { return !hasTarget_ || Object::FromKey(targetKey_) != nullptr; }

bool Tween::HasTarget(const Object* target) const {
    if (!hasTarget_ || !target) return false;
    Object* mine = Object::FromKey(targetKey_);
    if (!mine) return false;
    if (mine == target) return true;
    // A game object stands for the tweens of its components (its transform's moves).
    auto* component = dynamic_cast<Component*>(mine);
    return component && component->gameObject() == target;
}

float Tween::Progress(double time) const {
    // A tween without length counts as fully progressed, so it shows its end value at once.
    const float t = duration_ > 0 ? static_cast<float>(time / duration_) : 1.0f;
    if (customEase_) return t <= 0 ? customEase_(0) : t >= 1 ? customEase_(1) : customEase_(t);
    return Evaluate(ease_, t, easeParams_);
}

void Tween::Advance(double dt) {
    if (killed_ || paused_ || complete_) return;
    if (!TargetAlive()) {
        killed_ = true;  // silently: the object it animated is gone
        return;
    }
    elapsed_ += dt;
    const double position = elapsed_ - delay_;
    if (position < 0) return;
    Goto(position);
}

void Tween::Goto(double position) {
    if (!begun_) {
        begun_ = true;
        Begin();
        if (onStart_) onStart_();
        // OnStart may have killed the tween; nothing is shown in that case.
        if (killed_) return;
    }
    const double total = TotalDuration();
    // A position within the tolerance is moved to the exact end: with a total of 1, 0.9999995
    // renders as 1. A negative total never counts as done.
    const bool done = total >= 0 && position >= total - kEndTolerance;
    RenderAt(done ? total : position);
    if (onUpdate_) onUpdate_();
    if (!done) {
        complete_ = false;  // a sequence rewinding this tween
        return;
    }
    // Keeps OnComplete from running again when a finished tween is sent to its end once more.
    if (!complete_) Finish();
}

void Tween::RenderAt(double position) {
    if (duration_ <= 0) {
        loop_ = 0;
        Render(0);
        return;
    }
    // With duration 2 and Yoyo, position 2.5 is loop 1 at time 0.5, shown backwards as 1.5.
    auto loop = static_cast<long long>(std::floor(position / duration_));
    double time = position - static_cast<double>(loop) * duration_;
    // The very end belongs to the last loop: three loops of 2 at position 6 give loop 2 at time 2,
    // not the start of a fourth.
    if (loops_ >= 0 && loop >= loops_) {
        loop = loops_ - 1;
        time = duration_;
    }
    loop_ = loop;
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? duration_ - time : time);
}

void Tween::Finish() {
    // Set before the callback, so a Complete call from inside it returns at once.
    complete_ = true;
    if (onComplete_) onComplete_();
    // A tween in a sequence is kept, since the sequence may rewind it.
    if (autoKill_ && !inSequence_ && !killed_) MarkKilled();
}

void Tween::MarkKilled() {
    // Set first, so a Kill call from OnKill does nothing. A lost target sets the flag without
    // coming here, which skips OnKill and Killed.
    killed_ = true;
    if (onKill_) onKill_();
    Killed();
}

void Tween::Complete() {
    if (killed_ || complete_) return;
    if (!TargetAlive()) {
        killed_ = true;
        return;
    }
    if (loops_ >= 0) {
        // Jumps to the end through Goto, so any remaining delay is skipped and a tween not yet
        // begun still starts properly.
        Goto(TotalDuration());
        return;
    }
    // Without end, completing shows the end of a forward loop.
    if (!begun_) Goto(0);
    if (killed_) return;
    Render(duration_);
    if (onUpdate_) onUpdate_();
    Finish();
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    // Completing may already have killed the tween through auto-kill; the check keeps OnKill to
    // one call.
    if (!killed_) MarkKilled();
}

void Tween::Restart() {
    if (killed_) return;
    // The delay runs again too, while begun_ stays set, so Begin and OnStart are not repeated.
    elapsed_ = 0;
    complete_ = false;
    paused_ = false;
    if (begun_) RenderAt(0);
}

}  // namespace wm
