#pragma once
// A reduced kid driver: walking, idle, seated idle, eating and a hand shake held as a bool.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"

class Kid2 : public wm::MonoBehaviour {
    WM_COMPONENT(Kid2, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Animator> kidAnimator;

    void StopAllAnims();
    void PlayKidWalkAnim(int v) { Only("is_walking", v); }
    void PlayKidIdleAnim(int v) { Only("is_idle", v); }
    void PlayKidSitIdleAnim(int v) { Only("is_sit_idle", v); }
    void PlayKidHandShakeAnim(int v) { Only("is_hand_shaking", v); }
    void PlayKidEatingAnim(int v) { Only("is_sit_eating", v); }
    void ChangeKidClothes(int) {}

private:
    void Only(const char* parameter, int v);
};
