#pragma once
// Scene-singleton base of the mini-game shell and the diaper games: registered at creation
// or start, found on demand, never created; a second copy removes its whole object.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

namespace DiaperGame {

template <class T>
class Singleton : public wm::MonoBehaviour {
    WM_TEMPLATE_COMPONENT(Singleton, wm::MonoBehaviour)
public:
    // The registered instance, or the first active T in the loaded scenes; null when none.
    static T* Instance() {
        if (!instance) instance = wm::World::FindObjectOfType<T>();
        return instance.get();
    }

    // A deriving class that declares its own Awake or Start replaces these, registration
    // included; Instance still finds it.
    void Awake() override {
        if (&GetType() != &T::StaticType()) DestroySelf();
        if (!instance)
            instance = static_cast<T*>(this);
        else if (instance.get() != this)
            DestroySelf();
    }
    void Start() override {
        if (!instance) instance = static_cast<T*>(this);
    }

protected:
    // Deferred, as everything here runs in play.
    void DestroySelf() { wm::Destroy(gameObject()); }

private:
    static inline wm::Ref<T> instance;
};

}  // namespace DiaperGame
