#pragma once
// Which chapter is running: its controller registers when it wakes, and the player, the
// hands and the house's props ask here instead of trying each controller in turn.

#include <functional>
#include <optional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

enum class Chapter { House, LowMemoryHouse, Hospital, Shopping, Night, Puppy };

class RunningChapter {
public:
    // Only one chapter controller is loaded at a time, so the latest wins; a copy its
    // singleton is about to remove leaves the registered one in place.
    template <class T>
    static void Register(T* controller, Chapter chapter) {
        if (T::Instance() != controller) return;
        running_ = Entry{wm::Ref<wm::MonoBehaviour>(controller), chapter, MomentsOf(controller)};
    }
    static void Unregister(const wm::MonoBehaviour* controller);

    // The running chapter; absent when no controller is loaded or it has been destroyed.
    static std::optional<Chapter> Which();
    static bool Is(Chapter chapter) { return Which() == chapter; }
    // The running controller when it is a T, else null.
    template <class T>
    static T* As() {
        return Which() ? dynamic_cast<T*>(running_.owner.get()) : nullptr;
    }

    // The player's look rig of the running chapter; null when none.
    static wm::GameObject* PlayerCamera();
    // The running chapter's level type; absent when none runs or it keeps no level type.
    static std::optional<int> CurrentLevel();
    // The countdown ran out: the controller's game over, when it is enabled.
    static void OnGameOver();
    // An instruction was completed: the map points at the next one.
    static void SetMapPoint();
    // Moments the hands and the player report; a chapter without one ignores it.
    static void OnThrowObject();
    static void OnBartending();
    static void OnPickingUp();
    static void OnEFFinishEvent();
    static void OnPositiveButton();
    static void PlayTutorial();
    // The dialog hub's "Done" for the running level's instruction text.
    static void OnMessegeDone();
    static void onItemHit(wm::Collider* collider);
    // An interstitial watched in place of a rewarded ad: the chapter's `is_ad_giving_reward`.
    static void GiveAdReward();

private:
    using Moment = std::function<void()>;
    struct Moments {
        std::function<wm::GameObject*()> camera;
        std::function<int()> level;
        Moment gameOver, mapPoint, throwObject, bartending, pickingUp, efFinish, positiveButton, tutorial, messegeDone,
            adReward;
        std::function<void(wm::Collider*)> itemHit;
    };
    struct Entry {
        wm::Ref<wm::MonoBehaviour> owner;
        Chapter chapter = Chapter::House;
        Moments moments;
    };

    // Each moment binds to the controller's method of that name when it has one; the
    // hospital's hands report bartending through its one hand event.
    template <class T>
    static Moments MomentsOf(T* c) {
        Moments m;
        if constexpr (requires { c->fpsCamera.get(); }) m.camera = [c] { return c->fpsCamera.get(); };
        if constexpr (requires { int{c->currentLevel}; }) m.level = [c] { return c->currentLevel; };
        if constexpr (requires { c->OnGameOver(); }) m.gameOver = [c] { c->OnGameOver(); };
        if constexpr (requires { c->SetMapPoint(); }) m.mapPoint = [c] { c->SetMapPoint(); };
        if constexpr (requires { c->OnThrowObject(); }) m.throwObject = [c] { c->OnThrowObject(); };
        if constexpr (requires { c->OnBartending(); })
            m.bartending = [c] { c->OnBartending(); };
        else if constexpr (requires { c->OnHandEvent(); })
            m.bartending = [c] { c->OnHandEvent(); };
        if constexpr (requires { c->OnPickingUp(); }) m.pickingUp = [c] { c->OnPickingUp(); };
        if constexpr (requires { c->OnEFFinishEvent(); }) m.efFinish = [c] { c->OnEFFinishEvent(); };
        if constexpr (requires { c->OnPositiveButton(); }) m.positiveButton = [c] { c->OnPositiveButton(); };
        if constexpr (requires { c->PlayTutorial(); }) m.tutorial = [c] { c->PlayTutorial(); };
        if constexpr (requires { c->OnMessegeDone(); }) m.messegeDone = [c] { c->OnMessegeDone(); };
        if constexpr (requires { c->OnAdReward(); })
            m.adReward = [c] { c->OnAdReward(); };
        else if constexpr (requires { c->is_ad_giving_reward = true; })
            m.adReward = [c] { c->is_ad_giving_reward = true; };
        if constexpr (requires(wm::Collider* hit) { c->onItemHit(hit); })
            m.itemHit = [c](wm::Collider* hit) { c->onItemHit(hit); };
        return m;
    }
    static const Moments* Live();
    static void Tell(Moment Moments::*moment);

    static Entry running_;
};
