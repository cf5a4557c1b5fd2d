/*
 * Answers the player's entry by the running chapter, the current level and the name of the object
 * it sits on. With no house running, it switches itself off and reports to the shop, if there is
 * one. Otherwise the story moment comes first, a greeting or a bus point, then the level extras,
 * and last the street view for the first bus point. has_kid_said_hi keeps the greeting from
 * repeating.
 */
#include "chapters/house/MomEnterKitchen.h"

#include "chapters/house/ReferenceManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/Kid.h"
#include "core/RunningChapter.h"
#include "core/SetShown.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"

WM_REGISTER_COMPONENT(MomEnterKitchen)

namespace {
using VC = VariableConstants;
}

void MomEnterKitchen::BindMethods(wm::MethodTable& t) {
    t.Add("PlaySound", &MomEnterKitchen::PlaySound);
    t.Add("ResetkidDirection", &MomEnterKitchen::ResetkidDirection);
}

void MomEnterKitchen::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->transform()->gameObject()->name() != "FPS Player") return;
    auto* house = RunningChapter::As<ReferenceManager>();
    if (!house) {
        gameObject()->SetActive(false);
        if (auto* shop = RunningChapter::As<ReferenceManager_Shoping>()) shop->OnInstructionComplete();
        return;
    }
    // These two cases exclude each other by level. The bus point also needs the bag in hand and a
    // level that is not yet completed.
    if (house->currentLevel == VC::LEVEL_MAKE_BREAKFAST_FOR_KID && !house->has_kid_said_hi)
        GreetAtBreakfast(*house);
    else if (house->currentLevel == VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID && !house->is_current_level_completed &&
             house->has_kid_bag)
        BusPoint(*house);
    // Runs whether or not a story moment was played above.
    LevelExtras(*house);
    // Walking out towards the street, bag or not, the far plane opens and this point is spent.
    if (IsBusPoint(1)) SeeTheStreet(*house);
}

void MomEnterKitchen::PlaySound() {
    auto* sounds = SoundsManager::Instance();
    if (sounds && sounds->kid_hi_sound) sounds->PlaySoundAtPlayerPosition(sounds->kid_hi_sound, 0.7f, false);
}

void MomEnterKitchen::ResetkidDirection() {
    if (auto* house = RunningChapter::As<ReferenceManager>()) house->ChangeKidDirection(false);
}

// Tells the points apart by object name: n = 2 matches "Cube_bus_2", while a plain kitchen door
// matches neither.
bool MomEnterKitchen::IsBusPoint(int n) const { return gameObject()->name() == "Cube_bus_" + std::to_string(n); }

void MomEnterKitchen::GreetAtBreakfast(ReferenceManager& house) {
    // The toast starts by itself when she comes in before putting the bread in.
    if (!house.hasToasted) {
        house.DisableGlow(kToasterGlow);
        house.PlayToaster();
    }
    // Set before the delayed calls are made, so coming in again within the 5 s does not queue a
    // second hello.
    house.has_kid_said_hi = true;
    Invoke("PlaySound", 1);
    // The kid turns to her at once, says hello after 1 s and turns back after 5 s.
    Invoke("ResetkidDirection", 5);
    house.ChangeKidDirection(true);
    if (Kid* kid = house.active_kid ? house.active_kid->GetComponentInChildren<Kid>() : nullptr)
        kid->PlayKidSitHiAnim(1);
}

void MomEnterKitchen::BusPoint(ReferenceManager& house) {
    if (IsBusPoint(1)) {
        house.PlaySchoolBus();  // the point itself is spent below, as in every level
    } else if (IsBusPoint(2)) {
        house.is_mom_reaced_the_point = true;
        house.PlayKidHi();
        // The second point must switch itself off here, since SeeTheStreet is called for the first
        // one alone.
        gameObject()->SetActive(false);
    }
}

void MomEnterKitchen::LevelExtras(ReferenceManager& house) {
    if (house.currentLevel == VC::LEVEL_MAKE_CERILAC_SIMPLE) {
        // The layer is switched on just when it is off, so repeated entries change nothing.
        if (house.bowl_gun_layer && !house.bowl_gun_layer->activeSelf()) house.bowl_gun_layer->SetActive(true);
    } else if (house.currentLevel == VC::LEVEL_WASH_PLATES) {
        // The first entry in this level moves the message on and spends the volume.
        VC::SetMessage(1);
        gameObject()->SetActive(false);
    }
}

void MomEnterKitchen::SeeTheStreet(ReferenceManager& house) {
    gameObject()->SetActive(false);
    // A missing view or camera leaves the far plane as it was, but the point is already spent.
    if (auto* view = house.MainViewCamera())
        if (auto* camera = view->GetComponent<wm::Camera>()) camera->farClipPlane = kFarPlane;
}
