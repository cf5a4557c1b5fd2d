/*
 * Turns named events into parameter changes on two animators, one for the kid and one for his
 * shopping model. Most looping poses go through Only, which clears the others first, while
 * gestures just fire a trigger over the current pose. Either animator may be unset, and its part
 * is then skipped.
 */
#include "core/Kid.h"

#include "core/RunningChapter.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(Kid)

void Kid::BindMethods(wm::MethodTable& t) {
    t.Add("StopAllAnims", &Kid::StopAllAnims);
    t.Add("PlayKidSitIdleAnim", &Kid::PlayKidSitIdleAnim);
    t.Add("PlayKidSitIdleAnim2", &Kid::PlayKidSitIdleAnim2);
    t.Add("PlayKidWalkAnim", &Kid::PlayKidWalkAnim);
    t.Add("PlayKidIdleAnim", &Kid::PlayKidIdleAnim);
    t.Add("PlayKidPlayingAnim", &Kid::PlayKidPlayingAnim);
    t.Add("PlayKidEatingAnim", &Kid::PlayKidEatingAnim);
    t.Add("PlayKidSitHiAnim", &Kid::PlayKidSitHiAnim);
    t.Add("PlayKidThanksAnim", &Kid::PlayKidThanksAnim);
    t.Add("PlayKidHandShakeAnim", &Kid::PlayKidHandShakeAnim);
    t.Add("PlayKidSleepAnim", &Kid::PlayKidSleepAnim);
    t.Add("PlaykidSitIdleAnimsBoth", &Kid::PlaykidSitIdleAnimsBoth);
    t.Add("ChangeKidClothes", &Kid::ChangeKidClothes);
}

void Kid::visit(wm::FieldVisitor& v) {
    v.field("kidAnimator", kidAnimator);
    v.field("kidAnimator_shoping", kidAnimator_shoping);
}

void Kid::StopAllAnims() {
    if (kidAnimator) {
        for (const char* p : {"is_sit_eating", "is_sit_idle", "is_sit_idle_2"})
            kidAnimator->SetBool(p, false);
        // A trigger is cleared by a reset, not by setting false, so a pending greeting does not
        // play after the stop.
        kidAnimator->ResetTrigger("is_sit_hi");
        kidAnimator->SetBool("is_walking", false);
    }
    if (kidAnimator_shoping) kidAnimator_shoping->SetBool("is_kid_sleeping", false);
}

// The clearing comes first, or it would undo the parameter just set. With v at 0 the kid is
// stopped and nothing new starts.
void Kid::Only(const char* parameter, int v) {
    StopAllAnims();
    if (kidAnimator) kidAnimator->SetBool(parameter, v != 0);
}

void Kid::PlayKidSitIdleAnim(int v) {
    Only("is_sit_idle", v);
}
void Kid::PlayKidSitIdleAnim2(int v) {
    Only("is_sit_idle_2", v);
}
void Kid::PlayKidWalkAnim(int v) {
    Only("is_walking", v);
}
void Kid::PlayKidIdleAnim(int v) {
    Only("is_idle", v);
}
void Kid::PlayKidPlayingAnim(int v) {
    Only("is_playing", v);
}

void Kid::PlayKidEatingAnim(int v) {
    if (!kidAnimator) return;
    kidAnimator->SetBool("is_sit_idle_2", false);
    // Only the second seated idle gives way here; the other parameters keep their values.
    kidAnimator->SetBool("is_sit_eating", v != 0);
}

void Kid::PlayKidSitHiAnim(int) {
    if (kidAnimator) kidAnimator->SetTrigger("is_sit_hi");
}

void Kid::PlayKidThanksAnim(int) {
    if (kidAnimator) kidAnimator->SetTrigger("kid_thanks");
}

void Kid::PlayKidHandShakeAnim(int) {
    if (kidAnimator) kidAnimator->SetTrigger("is_hand_shaking");
}

void Kid::PlayKidSleepAnim(int) {
    // Ignores its argument, so sleep ends through StopAllAnims, not through a call with 0.
    if (kidAnimator_shoping) kidAnimator_shoping->SetBool("is_kid_sleeping", true);
}

void Kid::PlaykidSitIdleAnimsBoth() {
    // Checked again on every repeat, so the switching ends by itself once the chapter or level
    // changes.
    if (!RunningChapter::Is(Chapter::House) ||
        RunningChapter::CurrentLevel() != VariableConstants::LEVEL_MAKE_BREAKFAST_FOR_KID || !kidAnimator)
        return;
    // Each branch clears the idle it found and sets the other, so the next call takes the opposite
    // branch. If neither is set, as after PlayKidWalkAnim, the chain ends without another Invoke.
    if (kidAnimator->GetBool("is_sit_idle_2"))
        PlayKidSitIdleAnim(1);
    else if (kidAnimator->GetBool("is_sit_idle"))
        PlayKidSitIdleAnim2(1);
    else
        return;
    Invoke("PlaykidSitIdleAnimsBoth", kSeatedIdleSwitch);
}
