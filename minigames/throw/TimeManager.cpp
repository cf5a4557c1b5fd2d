/*
 * Puts the game clock into slow motion through slow(), which is bound by name and shrinks the
 * physics step together with the time scale.
 */
#include "minigames/throw/TimeManager.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(TimeManager)

namespace {
constexpr float kPhysicsStep = 0.02f;
}

void TimeManager::BindMethods(wm::MethodTable& t) { t.Add("slow", &TimeManager::slow); }

void TimeManager::visit(wm::FieldVisitor& v) {
    v.field("slowDownFactor", slowDownFactor);
    v.field("slowDownLength", slowDownLength);
    v.field("normalize", normalize);
}

void TimeManager::SLowDown(float) {}

void TimeManager::slow() {
    wm::Log::Info("SlowDown called");
    wm::Time::SetTimeScale(slowDownFactor);
    // Reads the scale just set, so it must come second: with the default factor the step is 0.05 *
    // 0.02 = 0.001.
    wm::Time::SetFixedDeltaTime(wm::Time::timeScale() * kPhysicsStep);
}

}  // namespace ThrowGame
