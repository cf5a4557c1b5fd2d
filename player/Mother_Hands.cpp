/*
 * Turns calls from the chores into writes to the hands' animator parameters. The methods reach the
 * animator through two helpers: SetBool for states that last until they are switched off, and Fire
 * for one-shot triggers. The class keeps no record of what is playing, and starting one state does
 * not end another, so a caller that passes true must later pass false.
 */
#include "player/Mother_Hands.h"

#include "engine/anim/Animator.h"

WM_REGISTER_COMPONENT(Mother_Hands)

void Mother_Hands::BindMethods(wm::MethodTable& t) {
    // These strings are the lookup names of the methods, so renaming a method in C++ need not
    // change the name it is called by.
    t.Add("playPoopPickAnim", &Mother_Hands::playPoopPickAnim);
    t.Add("playDustPickAnim", &Mother_Hands::playDustPickAnim);
    t.Add("PlayHandToothPasteAnim", &Mother_Hands::PlayHandToothPasteAnim);
    t.Add("PlayWashAnimation", &Mother_Hands::PlayWashAnimation);
    t.Add("PlayShowerAnimation", &Mother_Hands::PlayShowerAnimation);
    t.Add("PlaySoapAnimation", &Mother_Hands::PlaySoapAnimation);
    t.Add("PlaySoapingHandAnimation", &Mother_Hands::PlaySoapingHandAnimation);
    t.Add("PlayPickupAnimation", &Mother_Hands::PlayPickupAnimation);
    t.Add("PlayPlateSoapAnimation", &Mother_Hands::PlayPlateSoapAnimation);
    t.Add("PlayHandShakeAnimation", &Mother_Hands::PlayHandShakeAnimation);
    t.Add("PlayFEPickAnimation", &Mother_Hands::PlayFEPickAnimation);
    t.Add("PlayFEPlayAnimation", &Mother_Hands::PlayFEPlayAnimation);
    t.Add("PlayHandPramAnimation", &Mother_Hands::PlayHandPramAnimation);
    t.Add("PlayShampooAnimation", &Mother_Hands::PlayShampooAnimation);
}

void Mother_Hands::visit(wm::FieldVisitor& v) { v.field("handsAnim", handsAnim); }

// Without an animator the request is dropped, not remembered: assigning one later does not replay
// it.
void Mother_Hands::SetBool(const char* name, bool value) {
    if (handsAnim) handsAnim->SetBool(name, value);
}

void Mother_Hands::Fire(const char* name) {
    if (handsAnim) handsAnim->SetTrigger(name);
}

// The parameter strings must match the animator's own names exactly; they do not follow the method
// names, so one cannot be derived from the other.
void Mother_Hands::playPoopPickAnim(bool val) { SetBool("isPickingPoop", val); }
void Mother_Hands::playDustPickAnim(bool val) { SetBool("isPickingDusttray", val); }
void Mother_Hands::PlayHandToothPasteAnim() { Fire("is_putting_paste"); }
void Mother_Hands::PlayWashAnimation(bool bVal) { SetBool("isWashing", bVal); }
void Mother_Hands::PlayShowerAnimation(bool bVal) { SetBool("isShowering", bVal); }
void Mother_Hands::PlaySoapAnimation(bool bVal) { SetBool("isSoaping", bVal); }
void Mother_Hands::PlaySoapingHandAnimation(bool bVal) { SetBool("isSoapingHand", bVal); }
void Mother_Hands::PlayPickupAnimation(bool bVal) { SetBool("isBabyPicking", bVal); }
void Mother_Hands::PlayPlateSoapAnimation(bool bVal) { SetBool("isPlateSoap", bVal); }
// Passing false fires the trigger just as true does, so an on and off pair of calls would fire it
// twice.
void Mother_Hands::PlayHandShakeAnimation(bool) { Fire("isRemotePress"); }
void Mother_Hands::PlayFEPickAnimation(bool bVal) { SetBool("is_picking_ef", bVal); }
void Mother_Hands::PlayFEPlayAnimation() { Fire("is_throwing_ef"); }
void Mother_Hands::PlayHandPramAnimation(bool bVal) { SetBool("has_pram", bVal); }
void Mother_Hands::PlayShampooAnimation(bool bVal) { SetBool("isShampoo", bVal); }
