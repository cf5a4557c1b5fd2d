#pragma once
// The mother's hands in the night scene: each chore switches one state of their animator, and
// three of them move the hand camera to the preset that goes with it.

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class Animator;
}

class NC_Hands : public Singleton<NC_Hands> {
    WM_COMPONENT(NC_Hands, Singleton<NC_Hands>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    wm::Ref<wm::Animator> handsAnim;

    void PlayWashAnimation(bool bVal);
    void PlayMilkPouringAnimation(bool bVal);
    void PlayShampooAnimation(bool bVal);
    void PlayShowerAnimation(bool bVal) { SetBool("isShowering", bVal); }
    void PlaySoapAnimation(bool bVal) { SetBool("isSoaping", bVal); }
    void PlaySoapingHandAnimation(bool bVal) { SetBool("isSoapingHand", bVal); }
    void PlayPickupAnimation(bool bVal) { SetBool("isBabyPicking", bVal); }
    void PlayPlateSoapAnimation(bool bVal) { SetBool("isPlateSoap", bVal); }
    void PlayHandShakeAnimation(bool) { SetTrigger("isRemotePress"); }
    void PlayFEPickAnimation(bool bVal) { SetBool("is_picking_ef", bVal); }
    void PlayFEPlayAnimation() { SetTrigger("is_throwing_ef"); }
    void PlayHandPramAnimation(bool bVal) { SetBool("has_pram", bVal); }

private:
    void SetBool(const char* parameter, bool value);
    void SetTrigger(const char* parameter);
    // The state, with the hand camera at `preset` while it is on and back to default after.
    void WithCamera(const char* parameter, bool value, int preset);
};
