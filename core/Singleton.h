#pragma once
// Scene singleton base: the instance is whichever T the loaded scenes hold, found on
// demand and never created; a later copy removes its whole object.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

template <class T>
class Singleton : public wm::MonoBehaviour {
    WM_TEMPLATE_COMPONENT(Singleton, wm::MonoBehaviour)
public:
    // The registered instance, or the first active T in the loaded scenes; null when none.
    static T* Instance() {
        if (!instance) instance = wm::World::FindObjectOfType<T>();
        return instance.get();
    }

    // Registration happens here; derived managers put their own creation work in OnAwake.
    void Awake() final {
        if (&GetType() != &T::StaticType()) DestroySelf();
        if (!instance)
            instance = static_cast<T*>(this);
        else if (instance.get() != this)
            DestroySelf();
        OnAwake();
    }

    // A derived Start replaces this one, as with the engine the game was made for.
    void Start() override {
        if (!instance) instance = static_cast<T*>(this);
    }

protected:
    virtual void OnAwake() {}
    void DestroySelf() { wm::Destroy(gameObject()); }

private:
    static inline wm::Ref<T> instance;
};
