// The object reset's share of the props the later levels swap in and out: the trigger spots,
// the baby's bodies, outfits and the things shown with it, the hand models, the kitchen's and
// the bathroom's stand-ins, and the animator bools and looks they start from.

#include "chapters/house/FeederPickup.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SetShown.h"
#include "core/SetUsable.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace {
using Obj = wm::Ref<wm::GameObject>;

void RendererOn(const Obj& o, bool on) {
    if (auto* renderer = o ? o->GetComponent<wm::Renderer>() : nullptr) renderer->SetEnabled(on);
}

wm::Renderer* RendererOf(const Obj& o) { return o ? o->GetComponent<wm::Renderer>() : nullptr; }

void SetTintAlpha(const Obj& o, float alpha) {
    auto* renderer = RendererOf(o);
    auto material = renderer ? renderer->material() : nullptr;
    if (!material) return;
    wm::Color tint = material->GetColor("_Tint");
    tint.a = alpha;
    material->SetColor("_Tint", tint);
}
}  // namespace

void ReferenceManager::VisitResetProps(wm::FieldVisitor& v) {
    v.field("baby_body2", baby_body2);
    v.field("baby_body_hand", baby_body_hand);
    v.field("baby_nono_sprite", baby_nono_sprite);
    v.field("babydressObjectHand", babydressObjectHand);
    v.field("babydressObjectPramHand", babydressObjectPramHand);
    v.field("babyPramDressObject", babyPramDressObject);
    v.field("diaperOnTable", diaperOnTable);
    v.field("choosnCrib", choosnCrib);
    v.field("choosniCrib2", choosniCrib2);
    v.field("feederCrib", feederCrib);
    v.field("feederCribe2", feederCribe2);
    v.field("tubeCrib", tubeCrib);
    v.field("fridgeNoInteraction", fridgeNoInteraction);
    v.field("toast_slice_hand", toast_slice_hand);
    v.field("breads_plate_table", breads_plate_table);
    v.field("catle", catle);
    v.field("chair", chair);
    v.field("baby_chair_dummy", baby_chair_dummy);
    v.field("microwaveOven", microwaveOven);
    v.field("pram_target_point", pram_target_point);
    v.field("home_exterior", home_exterior);
}

void ReferenceManager::ResetGuidanceProps() {
    SetShown({&mom_bye_positoin, &home_exterior, &mom_enter_baby_room}, false);
}

void ReferenceManager::ResetBabyProps() {
    SetShown({&baby_nono_sprite, &baby_body2, &baby_body_hand}, true);
    // the bed and pram levels switch the diapers' renderers off under the outfit
    RendererOn(diapperCrib, true);
    RendererOn(diapperCrib2, true);
    SetTintAlpha(diapperCrib, 1);
    SetShown({&baby2, &babydressObjectHand, &diapperHand, &diaperOnTable, &choosnCrib, &choosniCrib2, &feederCrib,
           &feederCribe2},
          false);
    SetUsable(babyMatrix, false);
    if (babyAnimWashroom) babyAnimWashroom->SetBool("isIdle", true);
    if (babyAnimHand) babyAnimHand->SetBool("isIdle2", false);
    babyBadHairRendrer = RendererOf(baby_bad_hair_whasroom);
    baby_hairs_shampooRendrer = RendererOf(baby_hairs_shampoo);
    // the feeder's bottle goes back on it; the feeder itself is hidden after this
    if (auto* feeder = feederKitchen ? feederKitchen->GetComponent<FeederPickup>() : nullptr)
        SetShown(feeder->botle, true);
}

void ReferenceManager::ResetKidProps() {
    SetShown({&bag_kid, &fridgeNoInteraction, &toast_slice_hand, &breads_plate_table, &kid_clothes_hand, &kid_brush_hand,
           &tooth_brush_hand},
          false);
    RendererOn(tv_bedroom, false);
}

void ReferenceManager::ResetKitchenProps() {
    SetShown({&catle, &chair, &teaPack, &teaMaker, &mugHand, &microwaveOven, &sponge_plate}, false);
    SetUsable(chair, true);
    SetUsable(baby_chair_dummy, true);
}

void ReferenceManager::ResetBathroomProps() {
    SetShown({&tubeHand, &tubeCrib, &soapHand, &shampooHand, &soap2Plate, &washingmachine, &whashingmachineClothes,
           &pram_target_point},
          false);
}
