/*
 * Turns the saved outfit number into visible parts and materials. changeClothes reads the number
 * afresh on every call, and Start makes the first one. The two shirt outfits go through
 * DressInPyjamas, which builds a material list from this object's own skinned renderer and hands
 * it to the renderer of the pyjamas.
 */
#include "player/BabyClothesController.h"

#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkinnedMeshRenderer.h"

WM_REGISTER_COMPONENT(BabyClothesController)

void BabyClothesController::BindMethods(wm::MethodTable& t) {
    t.Add("changeClothes", &BabyClothesController::changeClothes);
}

void BabyClothesController::visit(wm::FieldVisitor& v) {
    v.field("babyDiaper", babyDiaper);
    v.field("pyjamas", pyjamas);
    v.field("babyBody", babyBody);
    v.field("shirt1Mat", shirt1Mat);
    v.field("shirt2Mat", shirt2Mat);
}


void BabyClothesController::changeClothes() {
    no = wm::PlayerPrefs::GetInt(kClothesKey, 0);
    wm::Log::Info("aaaa" + std::to_string(no));
    switch (no) {
        case 2:
            DressInPyjamas(shirt2Mat);
            SetShown(babyDiaper, false);
            break;
        case 1:
            DressInPyjamas(shirt1Mat);
            SetShown(babyDiaper, false);
            SetShown(babyBody, false);
            break;
        default:
            SetShown(babyDiaper, true);
            SetShown(babyBody, true);
            SetShown(pyjamas, false);
            break;
    }
}

// This model's material list with the shirt as its second entry, given to the pyjamas.
void BabyClothesController::DressInPyjamas(const std::shared_ptr<wm::Material>& shirt) {
    auto* own = GetComponent<wm::SkinnedMeshRenderer>();
    Current_Mat = own ? own->sharedMaterials() : std::vector<std::shared_ptr<wm::Material>>{};
    // Entry 1 must exist before it is replaced. A short list is filled up with the shirt: {a}
    // becomes {a, shirt}, and an empty one, as when this object has no skinned renderer, becomes
    // {shirt, shirt}.
    if (Current_Mat.size() < 2) Current_Mat.resize(2, shirt);
    Current_Mat[1] = shirt;
    if (auto* clothes = pyjamas ? pyjamas->GetComponent<wm::Renderer>() : nullptr)
        clothes->SetMaterials(Current_Mat);
}
