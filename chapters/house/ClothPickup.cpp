/*
 * Lets the player choose an outfit and change that choice while another item is held. PickUpItem
 * first checks that clothes_id fits the controller's list, then works out whether the baby is
 * ready to be dressed, and goes on to TakeOutfit with empty hands or SwapOutfit with full ones.
 * Both record the chosen id through SetClothId, and PickUpItem then shows the matching outfit in
 * the hand.
 */
#include "chapters/house/ClothPickup.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(ClothPickup)

namespace {
using VC = VariableConstants;
using Obj = wm::Ref<wm::GameObject>;

constexpr int kPathToBaby = 20, kMapBaby = 1;

// Looks one level down because the outfit's renderer is expected on its first child. A null
// object, no children or no renderer gives null, which the caller must check.
wm::Material* FirstChildMaterial(wm::GameObject* o) {
    if (!o || o->transform()->childCount() == 0) return nullptr;
    auto* renderer = o->transform()->GetChild(0)->gameObject()->GetComponent<wm::Renderer>();
    return renderer ? renderer->material().get() : nullptr;
}

bool IsOutfitName(const std::string& name) { return name == "Clothes1" || name == "Clothes2" || name == "Clothes3"; }
}  // namespace

void ClothPickup::visit(wm::FieldVisitor& v) { v.field("clothes_id", clothes_id); }

void ClothPickup::Start() { myTransform = transform(); }

// This check must pass before clothesHand is indexed by clothes_id in PickUpItem and TakeOutfit.
// With three outfits in hand, ids 0 to 2 pass, while 3 or -1 is logged and the pickup is refused.
bool ClothPickup::KnownOutfit(const ReferenceManager& house) const {
    if (clothes_id >= 0 && clothes_id < static_cast<int>(house.clothesHand.size())) return true;
    wm::Log::Error("ClothPickup " + gameObject()->name() + ": no outfit " + std::to_string(clothes_id) +
                   " among the " + std::to_string(house.clothesHand.size()) + " in hand");
    return false;
}

void ClothPickup::PickUpItem() {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house || !KnownOutfit(*house)) return;
    // Dressing waits for the powder and the clean diaper.
    const bool allowed = house->isPowderd && !house->isBabyNaked;
    if (house->HasBabyItem) {
        // With something in hand a refusal is silent; with empty hands the same refusal gives the
        // error click.
        if (!allowed) return;
        Hold(*house);
        if (!IsOutfitName(gameObject()->name())) return;
        SwapOutfit(*house);
    } else {
        PickupSounds::PickupAt(transform()->position());
        if (!allowed) return PickupSounds::ErrorClick();
        Hold(*house);
        TakeOutfit(*house);
    }
    // Shown last, because SwapOutfit has just hidden every outfit in the hand, including this one.
    SetShown(house->clothesHand[static_cast<size_t>(clothes_id)], true);
    if (house->currentLevel == VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES) VC::SetMessage(4);
}

void ClothPickup::Hold(ReferenceManager& house) {
    house.SetBabyItem(gameObject());
    house.HasBabyItem = true;
}

void ClothPickup::SwapOutfit(ReferenceManager& house) {
    // The whole wardrobe is shown again before this outfit is hidden. In the reverse order the
    // loop would bring back the outfit just taken if it is in that list.
    for (const Obj& outfit : house.clothesWardrobe) SetShown(outfit, true);
    for (const Obj& outfit : house.clothesHand) SetShown(outfit, false);
    gameObject()->SetActive(false);
    house.hasBabyClothes = true;
    VC::EnableCollider(house.diapperCollider.get(), false);
    VC::EnableCollider(house.faceCollider.get(), true);
    house.activatePath(kPathToBaby);
    house.SetMapPoint(kMapBaby);
    house.SetClothId(clothes_id);
}

void ClothPickup::TakeOutfit(ReferenceManager& house) {
    house.activatePath(kPathToBaby);
    house.SetMapPoint(kMapBaby);
    gameObject()->SetActive(false);
    // CribPickup reads this flag: until it is set, using the baby with an outfit in hand goes to
    // the blanket check instead of dressing.
    house.hasBabyClothes = true;
    VC::EnableCollider(house.faceCollider.get(), true);
    house.SetClothId(clothes_id);
    // The outfit in the hand takes this one's look.
    wm::Material* from = FirstChildMaterial(gameObject());
    wm::Material* to = FirstChildMaterial(house.clothesHand[static_cast<size_t>(clothes_id)].get());
    if (from && to) to->SetMainTexture(from->mainTexture());
}
