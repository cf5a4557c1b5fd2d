/*
 * Works out the direction of a door crossing from the order in which two volumes are entered. The
 * crossing flags are static, so both volumes share them, and SetInside clears them once a crossing
 * is complete.
 */
#include "chapters/house/MomHouseInOutTrigger.h"

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(MomHouseInOutTrigger)

namespace {
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("MomHouseInOutTrigger", [] { MomHouseInOutTrigger::Reset(); });
}

// Goes further than ClearCrossing: it also drops the instance and puts the mother back inside.
void MomHouseInOutTrigger::Reset() {
    Instance = nullptr;
    is_player_in_the_house = true;
    ClearCrossing();
}

void MomHouseInOutTrigger::visit(wm::FieldVisitor& v) {
    v.field("home_exterier", home_exterier);
    v.field("id", id);
}

void MomHouseInOutTrigger::Awake() { Instance = this; }

void MomHouseInOutTrigger::Start() { SetShown(home_exterier, false); }

void MomHouseInOutTrigger::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->transform()->gameObject()->name() != "FPS Player") return;
    // Each volume's flag flips, so turning back in the doorway undoes the half crossing.
    if (id == kInner) {
        is_collider_1_enter = !is_collider_1_enter;
        // Going in, the outer volume sets flag 2 and the inner one then finds it set; going out,
        // the roles are swapped.
        if (is_collider_2_enter) SetInside(true);
    } else if (id == kOuter) {
        is_collider_2_enter = !is_collider_2_enter;
        if (is_collider_1_enter) SetInside(false);
    }
}

void MomHouseInOutTrigger::ShowHomeExt() { SetInside(false); }

void MomHouseInOutTrigger::HideHomeExt() { SetInside(true); }

void MomHouseInOutTrigger::SetInside(bool inside) {
    // A flag left set would make the next single entry count as a full crossing.
    ClearCrossing();
    is_player_in_the_house = inside;
    SetShown(home_exterier, !inside);
}
