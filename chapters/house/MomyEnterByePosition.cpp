/*
 * Places the player at a fixed spot and view once she reaches the goodbye point in the school-bag
 * level, then shows message 3 and switches the point off.
 */
#include "chapters/house/MomyEnterByePosition.h"

#include "chapters/house/ReferenceManager.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(MomyEnterByePosition)

void MomyEnterByePosition::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->transform()->gameObject()->name() != "FPS Player") return;
    auto* house = RunningChapter::As<ReferenceManager>();
    // An entry in another level returns before the switch-off, so the point remains for later.
    if (!house || house->currentLevel != VariableConstants::LEVEL_GIVE_SCHOOL_BAG_TO_KID) return;
    house->is_mom_reaced_the_point = true;
    house->HideCFCanvas();
    house->ChangePlayerPosition(kPlace, kView, glm::vec3(0));
    VariableConstants::SetMessage(3);
    gameObject()->SetActive(false);
}
