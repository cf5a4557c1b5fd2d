/*
 * Sets a fixed list of animator booleans to false, and does nothing without an animator.
 */
#include "player/PlayerMain.h"

#include "engine/anim/Animator.h"

WM_REGISTER_COMPONENT(PlayerMain)

void PlayerMain::BindMethods(wm::MethodTable& t) { t.Add("StopAllAnims", &PlayerMain::StopAllAnims); }

void PlayerMain::visit(wm::FieldVisitor& v) { v.field("handsAnim", handsAnim); }

void PlayerMain::StopAllAnims() {
    if (!handsAnim) return;
    // A flag missing from this list keeps its value, so a new chore animation must be added here.
    for (const char* name : {"isBabyPicking", "isSoaping", "isShowering", "isSoapingHand", "isShampoo", "isPickingPoop",
                             "isPouring", "isPickingDusttray", "isMixing", "isWashing"})
        handsAnim->SetBool(name, false);
}
