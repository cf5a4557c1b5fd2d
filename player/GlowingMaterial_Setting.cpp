/*
 * Adds a glow material to two sets of renderers and takes it off again. The material comes from
 * the OutlineAnimation2 on the player camera's first child; until it is found, Add_Glowing and
 * Remove_Glowing do nothing. Plain renderers are changed through their shared material lists,
 * skinned ones through materials(), whose lists are saved before the glow goes in.
 */
#include "player/GlowingMaterial_Setting.h"

#include <algorithm>
#include <string>

#include "core/RunningChapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(GlowingMaterial_Setting)

namespace {

// The glow material's name; a renderer that carries it already glows.
constexpr const char* kGlowName = "DecayMaterial";

// Matches part of the name, so a copy called "DecayMaterial (Instance)" counts as glow too.
bool IsGlow(const std::shared_ptr<wm::Material>& m) { return m && m->name.find(kGlowName) != std::string::npos; }

}  // namespace

void GlowingMaterial_Setting::BindMethods(wm::MethodTable& t) {
    t.Add("Add_Glowing", &GlowingMaterial_Setting::Add_Glowing);
    t.Add("Remove_Glowing", &GlowingMaterial_Setting::Remove_Glowing);
}

void GlowingMaterial_Setting::visit(wm::FieldVisitor& v) {
    v.field("all_Renders", all_Renders);
    v.field("all_skin_Renders", all_skin_Renders);
}

void GlowingMaterial_Setting::Start() { InitOutLineAnimation(); }

void GlowingMaterial_Setting::InitOutLineAnimation() {
    wm::GameObject* cam = RunningChapter::PlayerCamera();
    if (!cam || cam->transform()->childCount() == 0) return;
    _OutlineAnimation = cam->transform()->GetChild(0)->gameObject()->GetComponent<OutlineAnimation2>();
    if (_OutlineAnimation) _Glow = _OutlineAnimation->GlowMaterial;
}

bool GlowingMaterial_Setting::HaveGlow() {
    // The camera or its child may not have been there at Start, so each request looks again while
    // _Glow is null.
    if (!_Glow) InitOutLineAnimation();
    return _Glow != nullptr;
}

void GlowingMaterial_Setting::Add_Glowing() {
    if (!HaveGlow()) return;
    for (auto& renderer : all_Renders) {
        if (!renderer) continue;
        MaterialList list = renderer->sharedMaterials();
        // A renderer that already glows ends the whole call, so repeated calls do not stack the
        // material, and this exit leaves p_materials as it was.
        if (std::any_of(list.begin(), list.end(), [](const auto& m) { return m && m->name == kGlowName; })) return;
        list.push_back(_Glow);
        renderer->SetSharedMaterials(list);
    }
    p_materials.clear();
    for (auto& renderer : all_skin_Renders) {
        if (!renderer) continue;
        MaterialList list = renderer->materials();
        if (std::any_of(list.begin(), list.end(), IsGlow)) return;
        p_materials.push_back(list);
        list.push_back(_Glow);
        renderer->SetMaterials(list);
    }
}

void GlowingMaterial_Setting::Remove_Glowing() {
    if (!HaveGlow()) return;
    for (auto& renderer : all_Renders) {
        if (!renderer) continue;
        MaterialList list = renderer->sharedMaterials();
        // Compares pointers, so another material with the same name stays in the list.
        const auto at = std::find(list.begin(), list.end(), _Glow);
        if (at == list.end()) continue;
        list.erase(at);
        renderer->SetSharedMaterials(list);
    }
    for (size_t i = 0; i < all_skin_Renders.size(); ++i) {
        auto& renderer = all_skin_Renders[i];
        if (!renderer) continue;
        if (i < p_materials.size()) {
            renderer->SetMaterials(p_materials[i]);
            continue;
        }
        MaterialList list = renderer->materials();
        // With no saved list to restore, the glow is dropped by name, which also finds copies that
        // differ from the _Glow pointer.
        std::erase_if(list, IsGlow);
        renderer->SetMaterials(list);
    }
}
