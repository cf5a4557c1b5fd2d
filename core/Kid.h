#pragma once
// The house kid's animator driver: each chore event stops his other looping animations and
// sets one parameter; in the breakfast level he switches between two seated idles every 10 s.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"

class Kid : public wm::MonoBehaviour {
    WM_COMPONENT(Kid, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Animator> kidAnimator;
    wm::Ref<wm::Animator> kidAnimator_shoping;  // the kid model of the shopping scenes

    static constexpr float kSeatedIdleSwitch = 10;  // seconds

    void StopAllAnims();
    void PlayKidSitIdleAnim(int v);
    void PlayKidSitIdleAnim2(int v);
    void PlayKidWalkAnim(int v);
    void PlayKidIdleAnim(int v);
    void PlayKidPlayingAnim(int v);
    void PlayKidEatingAnim(int v);
    void PlayKidSitHiAnim(int v);
    void PlayKidThanksAnim(int v);
    void PlayKidHandShakeAnim(int v);
    void PlayKidSleepAnim(int v);
    void PlaykidSitIdleAnimsBoth();
    void ChangeKidClothes(int) {}

private:
    // StopAllAnims, then one bool.
    void Only(const char* parameter, int v);
};
