#pragma once
// One animation over time: its timing (delay, duration, loops, ease, scaled or real time),
// its callbacks, its id and target, and its play control. Tweener and Sequence say what
// is animated. Handles are shared pointers: a finished tween stays readable (IsActive()
// false) for as long as someone holds it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace wm {

enum class LoopType { Restart, Yoyo };

// Scene files give a loop type by name ("Yoyo") or by its number.
template <>
struct FieldCodec<LoopType> {
    static Json Write(const LoopType& t, FieldVisitor&) { return t == LoopType::Yoyo ? "Yoyo" : "Restart"; }
    static void Read(const Json& j, LoopType& t, FieldVisitor&);
};

class Tween;
using TweenHandle = std::shared_ptr<Tween>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings, chained: Tweens::Move(t, p, 1)->SetEase(Ease::OutBack)->SetDelay(0.5f).
    TweenHandle SetEase(Ease ease, EaseParams params = {});
    TweenHandle SetEase(Curve curve);
    TweenHandle SetEase(std::function<float(float)> ease);
    TweenHandle SetDelay(float seconds);
    // `loops` plays in all, -1 without end; yoyo plays every other loop backwards.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart);
    // Real time runs on unscaled time, so it goes on while the time scale is 0.
    TweenHandle SetUpdate(bool realTime);
    TweenHandle SetId(std::string id);
    // The tween stops silently once its target is destroyed; kill and pause by target use it.
    TweenHandle SetTarget(const Object* target);
    // On by default: a completed tween is killed. Off, it waits completed for Restart or Kill.
    TweenHandle SetAutoKill(bool autoKill);
    TweenHandle OnStart(Callback call);     // once, when the delay is over
    TweenHandle OnUpdate(Callback call);    // every time the values are set
    TweenHandle OnComplete(Callback call);  // when the last loop ends
    TweenHandle OnKill(Callback call);      // when it is killed, whatever the reason but a lost target

    // Control. Kill with `complete` first jumps to the end and runs the completion.
    void Kill(bool complete = false);
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Back to the start, the delay included, and playing.
    void Restart();

    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    const std::string& id() const { return id_; }
    bool HasTarget(const Object* target) const;
    float duration() const { return static_cast<float>(duration_); }  // one loop
    int loops() const { return loops_; }
    float delay() const { return static_cast<float>(delay_); }
    bool realTime() const { return realTime_; }
    bool inSequence() const { return inSequence_; }

protected:
    explicit Tween(double duration) : duration_(duration) {}
    // Once, the first time the tween leaves its delay: read the values it starts from.
    virtual void Begin() {}
    // Shows the tween `time` seconds into a loop (0..duration), yoyo mirroring done.
    virtual void Render(double time) = 0;
    // After the tween was killed (not when its target was lost).
    virtual void Killed() {}
    // The eased progress 0..1 (beyond it for overshooting eases) at `time` into a loop.
    float Progress(double time) const;
    bool TargetAlive() const;
    double TotalDuration() const { return loops_ < 0 ? -1 : duration_ * loops_; }

    double duration_;
    long long loop_ = 0;  // the loop being shown
    LoopType loopType_ = LoopType::Restart;

private:
    friend class TweenManager;
    friend class Sequence;
    // Advances by `dt` seconds of its clock.
    void Advance(double dt);
    // Sets the tween `position` seconds past its delay (over all loops), running callbacks.
    void Goto(double position);
    void RenderAt(double position);
    void Finish();
    void MarkKilled();

    double delay_ = 0;
    double elapsed_ = 0;  // since the start, the delay included
    int loops_ = 1;
    Ease ease_ = Ease::OutQuad;
    EaseParams easeParams_;
    std::function<float(float)> customEase_;
    bool realTime_ = false;
    std::string id_;
    uint64_t targetKey_ = 0;
    bool hasTarget_ = false;
    bool autoKill_ = true;
    bool begun_ = false, paused_ = false, complete_ = false, killed_ = false;
    bool inSequence_ = false;
    Callback onStart_, onUpdate_, onComplete_, onKill_;
};

}  // namespace wm
