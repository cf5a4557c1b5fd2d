#pragma once
// The icon pool and flights the coin and key wallets share. Icons are only the picture:
// the wallets settle the amount when a run starts and let the icons move the display.

#include <deque>
#include <functional>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

class IconFlight {
public:
    using Call = std::function<void()>;

    IconFlight() = default;
    IconFlight(const IconFlight&) = delete;
    IconFlight& operator=(const IconFlight&) = delete;

    // `count` hidden copies of `prefab` under `owner`, at scale 0.9, all idle.
    void Prepare(wm::GameObject* prefab, wm::Transform* owner, int count, bool keepWorld);
    // An idle icon shown at `start`, or null when every icon is flying.
    wm::GameObject* Take(const glm::vec3& start);
    bool AllIdle() const { return static_cast<int>(coinsQueue.size()) >= size_; }
    int idle() const { return static_cast<int>(coinsQueue.size()); }
    int size() const { return size_; }

    // Flies `icon` to `target` after `delay` s over `duration` s; `onStart` as it leaves,
    // `onLand` once it is idle again.
    void Fly(wm::GameObject* icon, const glm::vec3& target, float duration, float delay, wm::Ease ease, Call onStart,
             Call onLand);
    // A 0.6-s move to a scatter point, then the flight from `flightDelay` s after launch.
    void ScatterAndFly(wm::GameObject* icon, const glm::vec3& scatter, const glm::vec3& target, float duration,
                       float flightDelay, wm::Ease ease, Call onLand);

    std::deque<wm::Ref<wm::GameObject>> coinsQueue;

private:
    void Land(wm::GameObject* icon);
    int size_ = 0;
    // Flights still in the air when the pool goes away land on nothing.
    std::shared_ptr<IconFlight*> alive_ = std::make_shared<IconFlight*>(this);
};

// One run's settled amount and the part the icons have shown so far.
struct IconRun {
    int from = 0;   // balance shown when the run began
    int to = 0;     // balance settled for the end of the run
    int shown = 0;  // balance the icons have brought the display to

    // Moves the display by `delta`, never past the settled balance.
    int Step(int delta);
};
