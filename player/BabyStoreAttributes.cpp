/*
 * Changes one texture or colour at a time on the parts listed in b_attribs. Every operation goes
 * through OwnMaterial, which yields null for an unset part or one without a renderer, so such a
 * part is passed over.
 */
#include "player/BabyStoreAttributes.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

WM_REGISTER_COMPONENT(BabyStoreAttributes)

namespace {
// The part's own first material, so that objects sharing it keep their looks.
std::shared_ptr<wm::Material> OwnMaterial(const wm::Ref<wm::GameObject>& part) {
    wm::Renderer* renderer = part ? part->GetComponent<wm::Renderer>() : nullptr;
    return renderer ? renderer->material() : nullptr;
}
}  // namespace

void BabyStoreAttributes::ChangeBabyEyeAttributes(std::shared_ptr<wm::Texture> texture) {
    if (auto m = OwnMaterial(b_attribs.eye_l)) m->SetMainTexture(std::move(texture));
}

void BabyStoreAttributes::ChangeBabyHairAttributes(const wm::Color& color) {
    if (auto m = OwnMaterial(b_attribs.hair)) m->SetColor("_Color", color);
}

void BabyStoreAttributes::ChangeBabySkinAttributes(const wm::Color& color) {
    // The loop takes the addresses of the fields, and each part is looked up by itself, so a
    // missing one does not keep the others from their colour.
    for (const auto* part : {&b_attribs.skin, &b_attribs.pajama, &b_attribs.eye_r})
        if (auto m = OwnMaterial(*part)) m->SetColor("_Color", color);
}
