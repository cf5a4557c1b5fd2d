/*
 * Walks the kid to the washbasin and lets him take the brush. Enabling the object puts him at the
 * first pose; PlayKidWalkAnim starts the walk, and Update watches for arrival and sets the second
 * pose. A use then swaps the brush from the mother's hand to his and starts the brushing. The
 * arrival test and the turning come from KidPickup, as do the meaning of the shared walking flag
 * and destination.
 */
#include "chapters/house/KidToothPastePickup.h"

#include "chapters/house/KidPickup.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/Kid.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

WM_REGISTER_COMPONENT(KidToothPastePickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;
}  // namespace

void KidToothPastePickup::visit(wm::FieldVisitor& v) {
    v.field("position_1", position_1);
    v.field("rotation_1", rotation_1);
    v.field("scale_1", scale_1);
    v.field("position_2", position_2);
    v.field("rotation_2", rotation_2);
    v.field("scale_2", scale_2);
    v.field("target1", target1);
    v.field("id", id);
}

void KidToothPastePickup::OnEnable() { PlaceAt(position_1, rotation_1, scale_1); }

void KidToothPastePickup::PlayKidWalkAnim() {
    auto* agent = Agent();
    // Update switches the agent off on arrival, so it must come back on before the destination is
    // sent; the check below skips a disabled agent.
    if (agent) agent->SetEnabled(true);
    VC::CURRENT_DESTINATION = target1;
    if (agent && agent->isActiveAndEnabled() && target1) agent->SetDestination(target1->position());
    if (auto* house = House::Instance()) house->ChangeKidDirection(false);
    if (Kid* kid = Animations()) kid->PlayKidWalkAnim(1);
    // Update ignores the agent until this is set, so arrival is not tested before the new
    // destination is in place.
    House::is_kid_walking = true;
}

void KidToothPastePickup::Update() {
    auto* agent = Agent();
    if (!House::is_kid_walking || !agent || !agent->isActiveAndEnabled()) return;
    if (VC::CURRENT_DESTINATION) agent->SetDestination(VC::CURRENT_DESTINATION->position());
    if (!KidPickup::Arrived(*agent)) return;
    // Off before PlaceAt below, so the agent does not pull him away from the second pose.
    agent->SetEnabled(false);
    House::is_kid_walking = false;
    if (Kid* kid = Animations()) kid->PlayKidWalkAnim(0);
    auto* house = House::Instance();
    // At other levels, or when he is hidden, he stays where the walk ended.
    if (house && gameObject()->activeInHierarchy() && house->currentLevel == VC::LEVEL_KID_TOOTH_BRUSH)
        PlaceAt(position_2, rotation_2, scale_2);
}

void KidToothPastePickup::LateUpdate() {
    auto* house = House::Instance();
    if (!house) return;
    // Same turning as in KidPickup, but towards the basin instead of the player.
    if (house->has_to_change_kid_direction && house->wr_sink_1)
        KidPickup::TurnTowards(*transform(), house->wr_sink_1->transform()->position());
    else if (house->reset_kid_direction)
        transform()->SetLocalRotation(
            glm::slerp(transform()->localRotation(), house->kid_current_direction, KidPickup::kTurnShare));
}

void KidToothPastePickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    PickupSounds::PickupAt(transform()->position());
    SetShown(house->kid_brush_hand, true);
    SetShown(house->tooth_brush_hand, false);
    // Taken off before the brushing starts, so his collider no longer answers ray casts.
    VC::EnableCollider(gameObject(), false);
    house->DisableGlow(61);
    house->StartKidBrushAnim(gameObject());
}

void KidToothPastePickup::PlaceAt(const glm::vec3& position, const glm::vec3& rotation, const glm::vec3& scale) {
    if (auto* house = House::Instance())
        house->MoveObjectToOtherPosition(gameObject(), nullptr, true, false, position, rotation, scale);
}

// Looked up on each call instead of cached, so PlayKidWalkAnim does not depend on a Start having
// run.
wm::NavMeshAgent* KidToothPastePickup::Agent() const { return GetComponent<wm::NavMeshAgent>(); }

Kid* KidToothPastePickup::Animations() const { return gameObject()->GetComponentInChildren<Kid>(); }
