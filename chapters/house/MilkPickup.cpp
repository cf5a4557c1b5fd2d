/*
 * Sorts a press on the milk pack by the name of the held item and swaps the scene's objects to
 * match. In each accepted case the earlier item goes from the hand to its place, the pack is
 * switched off, the textured hand model is shown and the pack is passed to HoldItem. In the feeder
 * level FillFeeder also schedules PlayerMilkPouringAnim, which starts the milk. The house's flags
 * isWashed, isMilkAdded and isCerilacPoured decide what is refused.
 */
#include "chapters/house/MilkPickup.h"

#include "chapters/house/FeederPickup.h"
#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "services/AnalyticsManager.h"
#include <string>

WM_REGISTER_COMPONENT(MilkPickup)

namespace {
using VC = VariableConstants;
constexpr float kPourDelay = 0.8f;

// The main texture named `name` on the material of `obj`'s renderer.
void Texture(wm::GameObject* obj, const std::string& name) {
    auto* renderer = obj ? obj->GetComponent<wm::Renderer>() : nullptr;
    if (renderer && renderer->material() && !name.empty()) renderer->material()->SetMainTexture(wm::Texture::Named(name));
}

// Gives null when the object is missing or has too few children; with two children, index 2 is
// null.
wm::GameObject* Child(const wm::Ref<wm::GameObject>& obj, int i) {
    return obj && obj->transform()->childCount() > i ? obj->transform()->GetChild(i)->gameObject() : nullptr;
}

// The milk pack in hand, with the milk (0) or the water (1) look.
void MilkInHand(ReferenceManager& h, size_t look) {
    SetShown(h.milkHand, true);
    // A texture list too short for the look leaves the model shown with the texture it had.
    if (look < h.milkTextures.size()) Texture(Child(h.milkHand, 0), h.milkTextures[look]);
}
}  // namespace

void MilkPickup::BindMethods(wm::MethodTable& t) {
    t.Add("PlayerMilkPouringAnim", &MilkPickup::PlayerMilkPouringAnim);
}

void MilkPickup::visit(wm::FieldVisitor& v) {
    v.field("id", id);
}

void MilkPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !house->HasBabyItem) return;
    if (house->HoldsNamed("Feeder")) return FillFeeder(*house);
    if (house->HoldsNamed("CoffeePack")) {
        SetShown(house->teaPack, true);
        SetShown(house->teaPackHand, false);
        gameObject()->SetActive(false);
        MilkInHand(*house, 0);
        house->EnableGlow(48, true);
        return house->HoldItem(gameObject());
    }
    if (house->HoldsNamed("kitchen_Cerelac")) TakeWater(*house);
}

void MilkPickup::FillFeeder(ReferenceManager& house) {
    // An unwashed feeder brings an error message, while one that already has milk is passed over
    // silently.
    if (!house.isWashed) return house.showErrorMsg();
    if (house.isMilkAdded) return;
    PickupSounds::PickupAt(transform()->position());
    SetShown(house.feederHands, false);
    SetShown(house.feederKitchen, true);
    for (int i : {1, 2}) VC::SetMateraial(Child(house.feederKitchen, i), 1);
    VC::SetMessage(3);
    gameObject()->SetActive(false);
    MilkInHand(house, 0);
    house.HoldItem(gameObject());
    // In other levels glow 7 is lit and no pour is scheduled here.
    if (house.currentLevel != VC::LEVEL_FEEDER_SIMPLE) return house.EnableGlow(7, false);
    VC::LogFBEvent("L4_MilkBottlePicked");
    // The story level is counted from 0 and reported from 1: a value of 3 gives
    // "Chapter4:MilkBottlePicked".
    if (auto* analytics = AnalyticsManager::Instance())
        analytics->DesignEvents("Chapter" + std::to_string(VC::CURRENT_STORY_LEVEL + 1) + ":MilkBottlePicked");
    house.HideCFCanvas();
    Invoke("PlayerMilkPouringAnim", kPourDelay);
}

void MilkPickup::TakeWater(ReferenceManager& house) {
    // The cerelac must be in the bowl before water is taken; until then the held pack stays in
    // hand.
    if (!house.isCerilacPoured) return PickupSounds::ErrorAt(transform()->position());
    VC::EnableCollider(house.bowl.get(), true);
    SetShown(house.cerilacPack, true);
    SetShown(house.cerilacPackHand, false);
    gameObject()->SetActive(false);
    MilkInHand(house, 1);
    house.HoldItem(gameObject());
    house.EnableGlow(58, true);
}

void MilkPickup::PlayerMilkPouringAnim() {
    ReferenceManager* house = ReferenceManager::Instance();
    // Time has passed since the pick, so the house and both flags are checked again; milk added
    // meanwhile stops a second pour.
    if (!house || !house->isWashed || house->isMilkAdded) return;
    house->isFeederCoverOffed = true;
    auto* feeder = house->feederKitchen ? house->feederKitchen->GetComponent<FeederPickup>() : nullptr;
    // The cover swap needs both covers. Without them glow 9 is not lit, but the pour below still
    // starts.
    if (feeder && feeder->cover1 && feeder->cover2) {
        feeder->cover1->SetActive(false);
        SetShown(feeder->cover2, true);
        SetShown(feeder->botle, true);
        house->EnableGlow(9, false);
    }
    house->DisableGlow(7);
    house->StartMilkAnim();
}
