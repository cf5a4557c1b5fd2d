/*
 * Keeps a fixed set of icons and moves them with tweens. Prepare fills the queue, Take removes an
 * icon from the front and shows it, and Fly returns it through Land when its tween completes. An
 * icon is therefore either queued and hidden or out of the queue, and comparing the queue length
 * with size_ tells whether all are back.
 */
#include "core/IconFlight.h"

#include <algorithm>

#include "engine/core/ObjectSerializer.h"
#include "engine/tween/Tweens.h"

void IconFlight::Prepare(wm::GameObject* prefab, wm::Transform* owner, int count, bool keepWorld) {
    coinsQueue.clear();
    size_ = 0;
    if (!prefab) return;
    for (int i = 0; i < count; ++i) {
        wm::GameObject* icon = wm::Instantiate(prefab);
        icon->transform()->SetParent(owner, keepWorld);
        icon->transform()->SetLocalScale(glm::vec3(0.9f));
        icon->SetActive(false);
        coinsQueue.emplace_back(icon);
        ++size_;
    }
}

wm::GameObject* IconFlight::Take(const glm::vec3& start) {
    while (!coinsQueue.empty()) {
        wm::Ref<wm::GameObject> icon = coinsQueue.front();
        coinsQueue.pop_front();
        if (!icon) {  // destroyed with its scene: the pool is one smaller
            --size_;
            continue;
        }
        icon->SetActive(true);
        icon->transform()->SetPosition(start);
        return icon.get();
    }
    return nullptr;
}

void IconFlight::Land(wm::GameObject* icon) {
    icon->SetActive(false);
    coinsQueue.emplace_back(icon);
}

void IconFlight::Fly(wm::GameObject* icon, const glm::vec3& target, float duration, float delay, wm::Ease ease,
                     Call onStart, Call onLand) {
    wm::Ref<wm::GameObject> ref(icon);
    auto tween = wm::Tweens::Move(icon->transform(), target, duration);
    tween->SetEase(ease)->SetDelay(delay)->SetTarget(icon);
    if (onStart) tween->OnStart(std::move(onStart));
    tween->OnComplete([pool = std::weak_ptr<IconFlight*>(alive_), ref, onLand = std::move(onLand)] {
        const auto self = pool.lock();
        if (!self || !ref) return;
        (*self)->Land(ref.get());
        // Runs after Land, so the callback of the last icon in the air already finds AllIdle true.
        if (onLand) onLand();
    });
}

void IconFlight::ScatterAndFly(wm::GameObject* icon, const glm::vec3& scatter, const glm::vec3& target,
                               float duration, float flightDelay, wm::Ease ease, Call onLand) {
    wm::Tweens::Move(icon->transform(), scatter, 0.6f)->SetTarget(icon);
    Fly(icon, target, duration, flightDelay, ease, nullptr, std::move(onLand));
}

int IconRun::Step(int delta) {
    // The bounds are ordered first because a run can go down as well as up. From 50 to 30 with
    // steps of -15, the display shows 35 and then 30, not 20.
    shown = std::clamp(shown + delta, std::min(from, to), std::max(from, to));
    return shown;
}
