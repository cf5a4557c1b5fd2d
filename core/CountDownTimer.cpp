/*
 * Supplies the hooks CountDown calls: level set-up on a fresh start, the warning sound, and the
 * chapter's game over followed by TimesUpCallBack.
 */
#include "core/CountDownTimer.h"

#include "core/DialogUtils.h"
#include "core/RunningChapter.h"
#include "core/SoundsManager.h"

WM_REGISTER_COMPONENT(CountDownTimer)

void CountDownTimer::OnCountStart() { DialogUtils::OnLevelSetUp(); }

void CountDownTimer::StartClockSound() {
    if (SoundsManager* house = SoundsManager::Instance()) house->PlayClockSound();
}

void CountDownTimer::TimesUp() {
    RunningChapter::OnGameOver();
    TimesUpCallBack.Raise();
}
