/*
 * Carries the store's saved choices onto scene models. The room, baby and mother passes each walk
 * their list by position, ask the store for that entry's texture names or chosen index, and apply
 * the result to every model listed there. Position in the list decides the kind of dressing, while
 * the category and item ids serve only to query the store, so reordering the list changes what is
 * dressed. Missing models, components or textures are skipped.
 */
#include "chapters/common/StoreLooks.h"

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"
#include "player/BabyStoreAttributes.h"

std::shared_ptr<wm::Texture> StoreLooks::ShippedTexture(const std::string& name) {
    // The name is tested before it is joined to the folder, so a rejected one never reaches the
    // file system.
    if (!StorePanel::IsPlainName(name)) return nullptr;
    const std::string path = StorePanel::STORE_TEXTURE_FOLDER + name;
    std::string error;
    const auto file = wm::ResourcePath::Resolve(path, ".png", error);
    std::error_code ec;
    // The error-code form of exists reports a failed lookup as false instead of throwing; a file
    // that is there but does not load gives none too.
    if (!file || !std::filesystem::exists(*file, ec) || !wm::Resources::Load<wm::Texture2D>(path)) return nullptr;
    return wm::Texture::Named(path);
}

void StoreLooks::DressTwoLooks(wm::GameObject& model, const ModelImage& look) {
    auto* renderer = model.GetComponent<wm::Renderer>();
    auto clean = ShippedTexture(look.model_image_clean);
    // Without a clean texture nothing changes, so a dirty look is never put on alone.
    if (!renderer || !clean) return;
    const auto material = renderer->sharedMaterial();
    if (!material) return;
    if (material->HasProperty("_TexMat2")) {
        material->SetTexture("_TexMat2", clean);
        // A missing dirty texture leaves the slot as it was, beside the new clean one.
        if (auto dirty = ShippedTexture(look.model_image_dirty)) material->SetTexture("_TexMat1", dirty);
    } else {
        material->SetMainTexture(clean);
    }
}

void StoreLooks::DressBody(wm::GameObject& model, const ModelImage& look) {
    auto* renderer = model.GetComponent<wm::Renderer>();
    auto clean = ShippedTexture(look.model_image_clean);
    if (!renderer || !clean) return;
    const auto& materials = renderer->materials();
    // With three materials, 1 and 2 change and 0 keeps its texture; with one, the loop starts at
    // 0; with none it does not run.
    for (size_t m = materials.size() > 1 ? 1 : 0; m < materials.size(); ++m) materials[m]->SetMainTexture(clean);
}

void StoreLooks::DressRooms(const StorePanel& store, const std::vector<CategoryOjbects>& models) {
    for (size_t i = 0; i < models.size() && i <= 3; ++i) {
        const ModelImage look = store.GetCategoryTexture(models[i].cat_id, models[i].id);
        for (const auto& model : models[i].objects) {
            if (!model) continue;
            if (i <= 1) DressTwoLooks(*model, look);
            else DressBody(*model, look);
        }
    }
}

namespace {
// Points into the caller's table, or is null out of range; the sign is tested before the cast,
// which would turn -1 into a huge index.
template <class T>
const T* At(const std::vector<T>& table, int index) {
    return index >= 0 && index < static_cast<int>(table.size()) ? &table[static_cast<size_t>(index)] : nullptr;
}
}  // namespace

void StoreLooks::DressBaby(const StorePanel& store, const std::vector<CategoryOjbects>& models,
                           const std::vector<std::string>& eyes, const std::vector<wm::Color>& skin,
                           const std::vector<wm::Color>& hair) {
    for (size_t i = 4; i < models.size() && i <= 6; ++i) {
        const int chosen = store.GetCategorySelection(models[i].cat_id, models[i].id);
        const std::string* eye = i == 4 ? At(eyes, chosen) : nullptr;
        const wm::Color* colour = i == 5 ? At(skin, chosen) : i == 6 ? At(hair, chosen) : nullptr;
        // Loaded once per entry and shared by its models.
        const auto eyeTexture = eye ? ShippedTexture(*eye) : nullptr;
        for (const auto& model : models[i].objects) {
            auto* baby = model ? model->GetComponent<BabyStoreAttributes>() : nullptr;
            if (!baby) continue;
            if (eyeTexture) baby->ChangeBabyEyeAttributes(eyeTexture);
            if (colour && i == 5) baby->ChangeBabySkinAttributes(*colour);
            if (colour && i == 6) baby->ChangeBabyHairAttributes(*colour);
        }
    }
}

void StoreLooks::DressMother(const StorePanel& store, const std::vector<CategoryOjbects>& models) {
    for (size_t i = 0; i < models.size() && i <= 3; ++i) {
        const CategoryOjbects& entry = models[i];
        const int chosen = store.GetCategorySelection(entry.cat_id, entry.id);
        const ModelImage look = store.GetCategoryTexture(entry.cat_id, entry.id);
        for (const auto& model : entry.objects) {
            if (!model) continue;
            if (i == 3) {
                DressTwoLooks(*model, look);
                continue;
            }
            // Exactly one child can match: of three with 1 chosen, 0 and 2 go off and 1 on. An
            // index no child has turns all of them off.
            for (int c = 0; c < model->transform()->childCount(); ++c)
                model->transform()->GetChild(c)->gameObject()->SetActive(c == chosen);
        }
    }
}
