#pragma once
// Scene service base whose instance is simply the last T created, cleared when that one
// is destroyed; no search and no duplicate removal, unlike Singleton.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

template <class T>
class TemporalSingleton : public wm::MonoBehaviour {
    WM_TEMPLATE_COMPONENT(TemporalSingleton, wm::MonoBehaviour)
public:
    // The registered instance, or null; never searches and never creates.
    static T* Me() { return me.get(); }

    // Registration: the newest component wins, then the derived class's creation work.
    void Awake() final {
        me = GetComponent<T>();
        Init();
    }

    // Release, only by the registered instance.
    void OnDestroy() final {
        if (me.get() != this) return;
        OnSingletonDestroy();
        me = nullptr;
    }

protected:
    virtual void Init() {}
    virtual void OnSingletonDestroy() {}

private:
    static inline wm::Ref<T> me;
};
