/*
 * Gives the shared countdown its clock sound and its ending; the counting itself is left to the
 * base class.
 */
#include "lowmem/CountDownTimerLED.h"

#include "chapters/puppy/SoundsManager_Puppy.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/RunningChapter.h"
#include "engine/core/Log.h"
#include "lowmem/SoundsManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(CountDownTimerLED)

void CountDownTimerLED::visit(wm::FieldVisitor& v) {
    CountDown::visit(v);
    v.field("isLevelCompleted", isLevelCompleted);
}

// One manager at most plays: the first found in this order. With none of the three the clock stays
// silent.
void CountDownTimerLED::StartClockSound() {
    if (auto* own = SoundsManagerLED::Instance())
        own->PlayClockSound();
    else if (auto* shopping = SoundManager_Shoping::Instance())
        shopping->PlayClockSound();
    else if (auto* puppy = SoundsManager_Puppy::Instance())
        puppy->PlayClockSound();
}

// The running chapter hears of the game over first, then the subscribers, or a log line if there
// are none.
void CountDownTimerLED::TimesUp() {
    RunningChapter::OnGameOver();
    if (!TimesUpCallBack.HasSubscribers())
        wm::Log::Info("On countdown null");
    else
        TimesUpCallBack.Raise();
}

}  // namespace led
