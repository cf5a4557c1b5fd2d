/*
 * Ties a component's delayed calls and coroutines to its key, under which both schedulers are
 * given them, so cancelling and stopping can find all that belong to one component.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/Log.h"
#include "engine/invoke/DelayedCalls.h"

namespace wm {

WM_REGISTER_COMPONENT(MonoBehaviour)

namespace {
bool KnowsMethod(const MonoBehaviour* self, std::string_view method) {
    if (self->GetType().FindMethod(method)) return true;
    Log::Once("invoke:" + self->GetType().name + "." + std::string(method),
              "Trying to Invoke method: " + self->GetType().name + "." + std::string(method) +
                  " couldn't be called.");
    return false;
}
}  // namespace

// The negative rate marks a single call.
void MonoBehaviour::Invoke(std::string_view method, float delay) { InvokeRepeating(method, delay, -1); }

void MonoBehaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    // Checked now, so a wrong name is reported at the request and not after the delay.
    if (!KnowsMethod(this, method)) return;
    // The callback runs later: it needs its own copy of the name, and a Ref that reads null if the
    // component is gone by then.
    Ref<MonoBehaviour> self(this);
    std::string name(method);
    DelayedCalls::Schedule(key(), name, delay, rate, [self, name] {
        if (self) self->CallByName(name);
    });
}

void MonoBehaviour::CancelInvoke() { DelayedCalls::Cancel(key()); }
void MonoBehaviour::CancelInvoke(std::string_view method) { DelayedCalls::Cancel(key(), method); }
bool MonoBehaviour::IsInvoking() const { return DelayedCalls::IsPending(key()); }
bool MonoBehaviour::IsInvoking(std::string_view method) const { return DelayedCalls::IsPending(key(), method); }

CoroutineId MonoBehaviour::StartCoroutine(Coroutine routine) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the game object '" + GetName() + "' is inactive!");
        // 0 tells the caller that nothing was started.
        return 0;
    }
    return CoroutineScheduler::Start(key(), std::move(routine));
}

void MonoBehaviour::StopCoroutine(CoroutineId id) { CoroutineScheduler::Stop(id); }
void MonoBehaviour::StopAllCoroutines() { CoroutineScheduler::StopAll(key()); }

}  // namespace wm
