/*
 * A chore calls a method here instead of spelling an animator parameter itself, so the parameter
 * names stay in one source file.
 */
#pragma once
// Named operations for the parameters of the hands' animator, the chores' shared vocabulary.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Animator;
}

class Mother_Hands : public wm::MonoBehaviour {
    WM_COMPONENT(Mother_Hands, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // For the methods that set a state, true switches it on and it holds until the same method is
    // called with false.
    void playPoopPickAnim(bool val);
    void playDustPickAnim(bool val);
    void PlayHandToothPasteAnim();
    void PlayWashAnimation(bool bVal);
    void PlayShowerAnimation(bool bVal);
    void PlaySoapAnimation(bool bVal);
    void PlaySoapingHandAnimation(bool bVal);
    void PlayPickupAnimation(bool bVal);
    void PlayPlateSoapAnimation(bool bVal);
    // A trigger: the value is ignored.
    void PlayHandShakeAnimation(bool bVal);
    void PlayFEPickAnimation(bool bVal);
    // Takes no value because it fires a trigger; there is no matching call to end it.
    void PlayFEPlayAnimation();
    void PlayHandPramAnimation(bool bVal);
    void PlayShampooAnimation(bool bVal);

    // May be left unset: each operation then does nothing.
    wm::Ref<wm::Animator> handsAnim;

private:
    void SetBool(const char* name, bool value);
    void Fire(const char* name);
};
