// The store's choices on the puppy scene's models and the mother's (the store's buttons over a
// level are the level machine's). Texture names come from saved records, so
// only a plain name of a texture the game ships is ever loaded.

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"
#include "player/BabyStoreAttributes.h"

namespace {
template <class T>
const T* At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? &list[static_cast<size_t>(index)] : nullptr;
}

wm::Renderer* RendererOf(const wm::Ref<wm::GameObject>& object) {
    return object ? object->GetComponent<wm::Renderer>() : nullptr;
}

// Entries 0 and 1: a two-texture material takes the clean and dirty looks, any other its main.
void WearCleanAndDirty(const CategoryOjbects& entry, const std::shared_ptr<wm::Texture>& clean,
                       const std::shared_ptr<wm::Texture>& dirty) {
    if (!clean) return;
    for (const auto& object : entry.objects) {
        auto* renderer = RendererOf(object);
        if (!renderer || !renderer->sharedMaterial()) continue;
        if (auto shared = renderer->sharedMaterial(); shared->HasProperty("_TexMat2")) {
            shared->SetTexture("_TexMat2", clean);
            if (dirty) shared->SetTexture("_TexMat1", dirty);
        } else {
            renderer->material()->SetMainTexture(clean);
        }
    }
}

// Entries 2 and 3: every material but the first, or the only one.
void WearOnLaterMaterials(const CategoryOjbects& entry, const std::shared_ptr<wm::Texture>& clean) {
    if (!clean) return;
    for (const auto& object : entry.objects) {
        auto* renderer = RendererOf(object);
        if (!renderer) continue;
        const auto& materials = renderer->materials();
        for (size_t m = materials.size() > 1 ? 1 : 0; m < materials.size(); ++m)
            if (materials[m]) materials[m]->SetMainTexture(clean);
    }
}

// Entries 4 to 6: the baby's eyes, skin and hair by the store's choice.
void DressBaby(const CategoryOjbects& entry, size_t i, int selection, const References& refs) {
    for (const auto& object : entry.objects) {
        auto* baby = object ? object->GetComponent<BabyStoreAttributes>() : nullptr;
        if (!baby) continue;
        if (i == 4) {
            if (auto* eyes = At(refs.baby_eyes, selection); eyes && *eyes)
                baby->ChangeBabyEyeAttributes(wm::Texture::Named((*eyes)->path));
        } else if (auto* color = At(i == 5 ? refs.baby_skin_color : refs.baby_hair_color, selection)) {
            i == 5 ? baby->ChangeBabySkinAttributes(*color) : baby->ChangeBabyHairAttributes(*color);
        }
    }
}

// Of each object's children only the chosen one shows; a choice it lacks changes nothing.
void ShowChosenChild(const CategoryOjbects& entry, int selection) {
    for (const auto& object : entry.objects) {
        if (!object) continue;
        wm::Transform* t = object->transform();
        if (selection < 0 || selection >= t->childCount()) continue;
        for (int c = 0; c < t->childCount(); ++c) t->GetChild(c)->gameObject()->SetActive(c == selection);
    }
}
}  // namespace

std::shared_ptr<wm::Texture> DogLevelManager::StoreTexture(const std::string& name) {
    if (!StorePanel::IsPlainName(name)) {
        if (!name.empty()) wm::Log::Warning("puppy: store texture name '" + name + "' refused");
        return nullptr;
    }
    const std::string path = StorePanel::STORE_TEXTURE_FOLDER + name;
    // A name the game ships no image for would load as a stand-in colour: it changes nothing.
    auto image = wm::Resources::Load<wm::Texture2D>(path);
    if (!image || image->placeholder) return nullptr;
    return wm::Texture::Named(path);
}

void DogLevelManager::SetStoreTextures() {
    const StorePanel* store = StorePanel::Instance();
    auto* refs = Refs();
    if (!store || !refs) return;
    for (size_t i = 0; i < refs->store_models.size() && i < 7; ++i) {
        const CategoryOjbects& entry = refs->store_models[i];
        const ModelImage look = store->GetCategoryTexture(entry.cat_id, entry.id);
        if (i < 2)
            WearCleanAndDirty(entry, StoreTexture(look.model_image_clean), StoreTexture(look.model_image_dirty));
        else if (i < 4)
            WearOnLaterMaterials(entry, StoreTexture(look.model_image_clean));
        else
            DressBaby(entry, i, store->GetCategorySelection(entry.cat_id, entry.id), *refs);
    }
    SetMotherStoreTextures();
}

void DogLevelManager::SetMotherStoreTextures() {
    const StorePanel* store = StorePanel::Instance();
    auto* refs = Refs();
    if (!store || !refs) return;
    for (size_t i = 0; i < refs->mother_store_models.size() && i < 4; ++i) {
        const CategoryOjbects& entry = refs->mother_store_models[i];
        if (i < 3) {
            ShowChosenChild(entry, store->GetCategorySelection(entry.cat_id, entry.id));
            continue;
        }
        const ModelImage look = store->GetCategoryTexture(entry.cat_id, entry.id);
        WearCleanAndDirty(entry, StoreTexture(look.model_image_clean), StoreTexture(look.model_image_dirty));
    }
}

void DogLevelManager::OnCoinsCollected() { SetStoreTextures(); }
