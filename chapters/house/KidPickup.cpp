/*
 * Trades items with the kid on a use, and walks him with a coroutine. Empty hands can only take
 * his bag; full hands give the bag, the clothes or a toy, depending on level, flags and held item.
 * A walk is requested through isNavmeshEnabled or StartWalking; Walk then polls until the agent
 * arrives, and OnArrived poses him. LateUpdate turns him by the controller's direction flags.
 * is_kid_walking and CURRENT_DESTINATION are static, so KidToothPastePickup works on the same two
 * values.
 */
#include "chapters/house/KidPickup.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/Kid.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

WM_REGISTER_COMPONENT(KidPickup)

namespace {
using VC = VariableConstants;
using House = ReferenceManager;

// A clip of the kid's, heard at the kid.
void KidSays(wm::Transform* kid, ChapterSounds::Clip SoundsManager::*clip, float volume) {
    if (auto* sounds = SoundsManager::Instance(); sounds && kid) sounds->PlaySoundAtpostion(kid, sounds->*clip, volume, false);
}
}  // namespace

void KidPickup::BindMethods(wm::MethodTable& t) {
    t.Add("StartWalking", &KidPickup::StartWalking);
    t.Add("PlayHiSound", &KidPickup::PlayHiSound);
    t.Add("PlayKidWalkAnim", &KidPickup::PlayKidWalkAnim);
}

void KidPickup::visit(wm::FieldVisitor& v) {
    for (int k = 0; k < kPoses; ++k) {
        const std::string n = std::to_string(k + 1);
        // Serialized names count from one while the arrays count from zero: index 0 is position_1,
        // index 5 is position_6.
        v.field(("position_" + n).c_str(), positions[static_cast<size_t>(k)]);
        v.field(("rotation_" + n).c_str(), rotations[static_cast<size_t>(k)]);
        v.field(("scale_" + n).c_str(), scales[static_cast<size_t>(k)]);
    }
    for (int k = 0; k < kTargets; ++k)
        v.field(("target" + std::to_string(k + 1)).c_str(), targets[static_cast<size_t>(k)]);
    v.field("id", id);
}

void KidPickup::Start() {
    myTransform = transform();
    agent = GetComponent<wm::NavMeshAgent>();
}

void KidPickup::Update() {
    if (!isNavmeshEnabled) return;
    // Cleared before the walk starts, so one request gives one walk instead of a restart on every
    // frame.
    isNavmeshEnabled = false;
    StartWalking();
}

void KidPickup::StartWalking() {
    // Ending the old walk first keeps two loops from driving the same agent. The id is 0 when the
    // last walk ended by itself.
    StopCoroutine(routine);
    routine = StartCoroutine(Walk());
}

// While is_kid_walking is set, each check re-sends the destination, so a changed
// CURRENT_DESTINATION is followed within about 0.2 seconds, and then tests for arrival. With the
// flag clear but the agent on, only the destination is kept current.
wm::Coroutine KidPickup::Walk() {
    for (;;) {
        auto* house = House::Instance();
        if (House::is_kid_walking && agent && agent->isActiveAndEnabled()) {
            if (VC::CURRENT_DESTINATION) agent->SetDestination(VC::CURRENT_DESTINATION->position());
            if (Arrived(*agent)) {
                House::is_kid_walking = false;
                if (Kid* kid = Animations()) kid->PlayKidIdleAnim(1);
                // Off before OnArrived moves him, so the agent does not steer against the new
                // pose. The loop skips a disabled agent, so it has to be enabled again before
                // another walk can progress.
                agent->SetEnabled(false);
                // A hidden kid keeps polling until a new walk starts.
                if (house && house->active_kid && house->active_kid->activeInHierarchy()) {
                    OnArrived(*house);
                    // The frame's wait also makes the clearing of routine below come after
                    // StartWalking has stored the id, even if the walk ends at its first check.
                    co_await wm::NextFrame{};
                    break;
                }
            }
        } else if (agent && agent->isActiveAndEnabled() && VC::CURRENT_DESTINATION) {
            agent->SetDestination(VC::CURRENT_DESTINATION->position());
        }
        co_await wm::WaitForSeconds{kPoll};
    }
    routine = 0;
}

bool KidPickup::Arrived(const wm::NavMeshAgent& a) {
    // A pending path is ruled out first because the remaining distance means nothing until the new
    // path is ready.
    return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance &&
           (!a.hasPath() || a.velocity() == glm::vec3(0));
}

void KidPickup::OnArrived(House& house) {
    const bool schoolBag = house.currentLevel == VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID;
    // At the school-bag level, pose 6 is for a completed level and 5 for a kid who has his bag;
    // the rest get 4. With has_kid_bag set and the level still open, k is 5 and PlaceAtPose reads
    // index 4.
    PlaceAtPose(schoolBag && house.is_current_level_completed ? 6 : schoolBag && house.has_kid_bag ? 5 : 4);
    if (house.currentLevel != VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES || house.is_current_level_completed) return;
    house.ChangeKidDirection(true);
    if (Kid* kid = Animations()) kid->PlayKidHandShakeAnim(1);
    // Called by name, which is why PlayHiSound has an entry in BindMethods. It also ends the turn
    // requested above, by passing false to ChangeKidDirection.
    Invoke("PlayHiSound", kHiDelay);
}

void KidPickup::PlaceAtPose(int k) {
    auto* house = House::Instance();
    if (!house || k < 1 || k > kPoses) return;
    const auto i = static_cast<size_t>(k - 1);
    house->MoveObjectToOtherPosition(gameObject(), nullptr, true, false, positions[i], rotations[i], scales[i]);
}

void KidPickup::PlayHiSound() {
    if (auto* house = House::Instance()) house->ChangeKidDirection(false);
    KidSays(transform(), &SoundsManager::kid_standing_hi_mod, 0.8f);
}

void KidPickup::PlayKidWalkAnim() {
    // Set even when the agent is off, so a walk that polls later still finds the goal.
    VC::CURRENT_DESTINATION = targets[1];
    if (agent && agent->isActiveAndEnabled() && targets[1]) agent->SetDestination(targets[1]->position());
    if (auto* house = House::Instance()) house->PlayKidWalkAnim();
}

void KidPickup::LateUpdate() {
    auto* house = House::Instance();
    if (!house) return;
    // Facing the player takes precedence over easing back to the stored direction.
    if (house->has_to_change_kid_direction && house->fpsPlayer)
        TurnTowards(*transform(), house->fpsPlayer->transform()->position());
    else if (house->reset_kid_direction)
        transform()->SetLocalRotation(glm::slerp(transform()->localRotation(), house->kid_current_direction, kTurnShare));
}

void KidPickup::TurnTowards(wm::Transform& self, const glm::vec3& at) {
    const glm::vec3 d = at - self.position();
    // Straight above or below there is no heading to compute, so the rotation is left alone.
    if (d.x == 0 && d.z == 0) return;
    // An offset of (1, 0, 0) gives atan2(1, 0), 90 degrees about Y, which turns +Z onto +X. Height
    // is ignored, so he does not tilt.
    const glm::quat facing = glm::angleAxis(std::atan2(d.x, d.z), glm::vec3(0, 1, 0));
    self.SetRotation(glm::slerp(self.rotation(), facing, kTurnShare));
}

Kid* KidPickup::Animations() const { return gameObject()->GetComponentInChildren<Kid>(); }

// ---- the use ---------------------------------------------------------------------------------------

void KidPickup::PickUpItem() {
    auto* house = House::Instance();
    if (!house) return;
    if (!house->HasBabyItem) {
        if (house->currentLevel == VC::LEVEL_GET_SCHOOL_BAG_AND_CLOTHES && !house->is_bag_on_table) TakeBag(*house);
        return;
    }
    PickupSounds::PickupAt(transform()->position());
    if (house->currentLevel == VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID && house->has_bag_in_hand && house->HoldsNamed("SmallBag"))
        GiveBag(*house);
    else if (house->has_kid_clothes && house->HoldsNamed("KidClothes"))
        GiveClothes(*house);
    else if (house->currentLevel == VC::LEVEL_KID_GIVE_TOYS_TO_BABY && house->isToy)
        GiveToy(*house);
}

void KidPickup::GiveBag(House& house) {
    house.HasBabyItem = false;
    SetShown(house.bag_hand, false);
    SetShown(house.bag_kid, true);
    house.has_kid_bag = true;
    VC::SetMessage(2);
    VC::CURRENT_DESTINATION = targets[2];
    house.PlayKidWalkAnim();
    SetShown(house.mom_bye_positoin, true);
    house.SetMapPoint(24);
    house.activatePath(50);
}

void KidPickup::GiveClothes(House& house) {
    house.HasBabyItem = false;
    SetShown(house.kid_clothes_hand, false);
    if (Kid* kid = Animations()) kid->PlayKidThanksAnim(1);
    KidSays(transform(), &SoundsManager::kid_thank_u_mom, 0.95f);
    house.ChangeKidDress(house.kid_shirt_2, house.kid_pent_2, house.kid_shoes_2, house.kid_shirt_color_2);
    VC::SetMessage(4);
    VC::CURRENT_DESTINATION = targets[0];
    house.InvokePlayKidWalkRoomAnim(2);
}

void KidPickup::GiveToy(House& house) {
    house.isToy = false;
    // The cast lets one comparison reject both ends: an id of -1 becomes a huge value and fails
    // the size test.
    const auto toy = static_cast<size_t>(house.selectedToyId);
    if (toy < house.handToys.size()) SetShown(house.handToys[toy], false);
    house.previousSelectedToyId = house.selectedToyId;
    house.PlayKidPlayAnim();
    house.SetBabyLaughingAnim(true);
    if (auto* sounds = SoundsManager::Instance()) sounds->PlayBabyHappySound();
    house.ShowCompleteDialog();
}

void KidPickup::TakeBag(House& house) {
    // The held item is the kid's own bag object, while bag_hand is the one shown in the hand.
    house.HoldItem(house.bag_kid);
    SetShown(house.bag_hand, true);
    SetShown(house.bag_kid, false);
    house.has_bag_in_hand = true;
    VC::SetMessage(1);
    house.SetMapPoint(13);
    house.activatePath(39);
}
