#pragma once
// Whether the internet can be reached: the device's own report, or the last probe's answer.

#include "engine/core/MonoBehaviour.h"
#include "engine/net/HttpRequest.h"

class OnlineCheck : public wm::MonoBehaviour {
    WM_COMPONENT(OnlineCheck, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t) { t.Add("run", &OnlineCheck::run); }
    void visit(wm::FieldVisitor& v) override {
        v.field("RunOnStart", RunOnStart);
        v.field("Delay", Delay);
    }

    bool RunOnStart = false;
    float Delay = 5;
    bool isRunning = false;

    // True when the device reports a network, or the last probe of a live checker got through.
    static bool isInternetAvailable();
    void Start() override;
    void OnDestroy() override;
    void run();
    // The checker's reset: forgets the last probe.
    static void Reset();

private:
    wm::Coroutine Probe();
    static inline bool internetAvailable = false;
    static inline wm::Ref<OnlineCheck> instance;
    wm::HttpHandle request_;
};
