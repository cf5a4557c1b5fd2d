/*
 * Saves the chosen TV and moves the player to the desk, then leaves the step open while the
 * clerk's animation plays. NextInst closes it later, looking the controller up afresh.
 */
#include "chapters/shopping/TVPickup_Shoping.h"

#include <glm/vec3.hpp>

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/DialogUtils.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"

WM_REGISTER_COMPONENT(TVPickup_Shoping)

namespace {
constexpr int kDeliveredText = 3;
constexpr glm::vec3 kBeforeTheDesk{122.71f, 1.3f, -196.8f};
constexpr float kDeskYaw = 84.1f, kDeskPitch = -10.1f;
}  // namespace

void TVPickup_Shoping::BindMethods(wm::MethodTable& t) { t.Add("NextInst", &TVPickup_Shoping::NextInst); }

void TVPickup_Shoping::NextInst() {
    if (auto* c = ReferenceManager_Shoping::Instance()) c->OnInstructionComplete();
}

bool TVPickup_Shoping::Use(ReferenceManager_Shoping& c) {
    // StageTvOnWall reads this number as a child index, so each set's id must match its model's
    // place there.
    wm::PlayerPrefs::SetInt(VariableConstants::TV_ID, id);
    c.HideCFCanvas();
    DialogUtils::SetMessage(kDeliveredText);
    c.SetPlayerPosition(kBeforeTheDesk, kDeskYaw, kDeskPitch);
    c.Rotate_to_Position();
    if (auto* animator = c.information_desker ? c.information_desker->GetComponent<wm::Animator>() : nullptr)
        animator->SetTrigger("is_atm");
    // True would close the step before the clerk has moved.
    return false;
}
