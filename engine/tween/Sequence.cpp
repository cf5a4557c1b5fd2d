#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace wm {

Sequence& Sequence::Append(const TweenHandle& tween) {
    Place(duration_, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    Place(lastStart_, tween);
    return *this;
}

Sequence& Sequence::Insert(float at, const TweenHandle& tween) {
    Place(std::max(0.0f, at), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback call) {
    items_.push_back({nullptr, std::move(call), duration_});
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback call) {
    items_.push_back({nullptr, std::move(call), std::max(0.0, static_cast<double>(at))});
    return *this;
}

void Sequence::Place(double start, const TweenHandle& tween) {
    if (!tween || tween.get() == this || tween->inSequence_) {
        Log::Warning("Sequence: a tween can be placed in one sequence, once");
        return;
    }
    if (tween->loops_ < 0) {
        Log::Warning("Sequence: a tween without end plays once inside a sequence");
        tween->loops_ = 1;
    }
    tween->inSequence_ = true;  // the running list drops it; this sequence drives it
    items_.push_back({tween, nullptr, start});
    lastStart_ = start;
    duration_ = std::max(duration_, start + tween->delay_ + tween->TotalDuration());
}

void Sequence::Render(double time) {
    const double eased = duration_ > 0 ? Progress(time) * duration_ : 0;
    if (!rendered_) {
        rendered_ = true;
        RenderItems(0, eased);
    } else if (loop_ > lastLoop_ && loopType_ == LoopType::Yoyo) {
        const double turn = lastLoop_ % 2 == 0 ? duration_ : 0;
        RenderItems(lastTime_, turn);
        RenderItems(turn, eased);
    } else if (loop_ > lastLoop_) {
        // A new loop: play out the old one, rewind, and play the new one from its start.
        RenderItems(lastTime_, duration_);
        RenderItems(duration_, 0);
        RenderItems(0, eased);
    } else {
        RenderItems(lastTime_, eased);  // the same loop, or a restart going back
    }
    lastTime_ = eased;
    lastLoop_ = loop_;
}

void Sequence::Killed() {
    for (Item& item : items_)
        if (item.tween) item.tween->Kill();
}

void Sequence::RenderItems(double from, double to) {
    // By index: a callback may place more items, which wait for the next pass.
    std::vector<size_t> order(items_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const bool forwards = to >= from;
    std::stable_sort(order.begin(), order.end(), [this, forwards](size_t a, size_t b) {
        return forwards ? items_[a].start < items_[b].start : items_[a].start > items_[b].start;
    });
    for (size_t i : order) {
        if (!IsActive()) return;  // a callback killed the sequence
        Item& item = items_[i];
        if (!item.call) {
            RenderItem(item, to);
        } else if (forwards && !item.fired && item.start <= to) {
            item.fired = true;
            Callback call = item.call;  // the item may move while it runs
            call();
        }
    }
    // Back at the start, callbacks are due again.
    if (!forwards && to <= 0)
        for (Item& item : items_) item.fired = false;
}

void Sequence::RenderItem(Item& item, double to) {
    Tween& t = *item.tween;
    if (t.killed_) return;
    if (!t.TargetAlive()) {
        t.killed_ = true;
        return;
    }
    double position = to - item.start - t.delay_;
    if (position < 0 && item.lastPosition < 0) return;  // not reached yet
    position = std::clamp(position, 0.0, t.TotalDuration());
    if (position == item.lastPosition) return;
    item.lastPosition = position;
    t.Goto(position);
}

}  // namespace wm
