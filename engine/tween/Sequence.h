#pragma once
// Tweens, intervals and callbacks laid out on one timeline that plays as a single tween:
// it has its own delay, loops, ease, id and target. A tween placed in a sequence is driven
// by it alone.

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace wm {

class Sequence final : public Tween {
public:
    Sequence() : Tween(0) {}

    // After everything placed so far.
    Sequence& Append(const TweenHandle& tween);
    // At the same time as the tween placed last.
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float at, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    // Callbacks run when the timeline passes them playing forwards.
    Sequence& AppendCallback(Callback call);
    Sequence& InsertCallback(float at, Callback call);

protected:
    void Render(double time) override;
    void Killed() override;  // its tweens die with it

private:
    struct Item {
        TweenHandle tween;  // or a callback
        Callback call;
        double start = 0;
        double lastPosition = -1;  // where the tween was last shown; -1 before it began
        bool fired = false;
    };
    void Place(double start, const TweenHandle& tween);
    void RenderItems(double from, double to);
    void RenderItem(Item& item, double to);

    std::vector<Item> items_;
    double lastStart_ = 0;
    double lastTime_ = 0;
    long long lastLoop_ = 0;
    bool rendered_ = false;
};

}  // namespace wm
