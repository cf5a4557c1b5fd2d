#pragma once
// The base of game components: lifecycle callbacks, delayed calls by name and coroutines.

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/coroutine/CoroutineScheduler.h"

namespace wm {

class MonoBehaviour : public Behaviour {
    WM_COMPONENT(MonoBehaviour, Behaviour)
public:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    // The signatures of the per-frame callbacks above, to tell which classes override them.
    static constexpr void (MonoBehaviour::*RootUpdate)() = nullptr;
    static constexpr void (MonoBehaviour::*RootFixedUpdate)() = nullptr;
    static constexpr void (MonoBehaviour::*RootLateUpdate)() = nullptr;

    // Delayed calls by method name, in scaled time; they go on while the object is
    // inactive and end with it. An unknown name is logged once and ignored.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view method) const;

    // Coroutines end when the object is deactivated or destroyed.
    CoroutineId StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    bool started() const { return started_; }

protected:
    void EngineAwake() override { Awake(); }
    void EngineEnable() override { OnEnable(); }
    void EngineDisable() override { OnDisable(); }
    void EngineDestroy() override { OnDestroy(); }

private:
    friend class World;
    bool started_ = false;
    bool queuedForStart_ = false;
};

}  // namespace wm
