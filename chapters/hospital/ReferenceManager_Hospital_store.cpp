// The store over a hospital level: the chosen looks on the scene's models, and the level
// menu's start of a chosen level.

#include "chapters/common/LevelMenuChoice.h"
#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"

namespace {
using VC = VariableConstants;
}  // namespace

void ReferenceManager_Hospital::SetStoreTextures() {
    const StorePanel* store = StorePanel::Instance();
    if (!store) return;
    for (size_t i = 0; i < store_models.size() && i < 4; ++i) {
        const CategoryOjbects& entry = store_models[i];
        const ModelImage look = store->GetCategoryTexture(entry.cat_id, entry.id);
        // Names come from saved records: only a plain name of the shipped textures is loaded.
        if (!StorePanel::IsPlainName(look.model_image_clean)) continue;
        const std::string path = StorePanel::STORE_TEXTURE_FOLDER + look.model_image_clean;
        if (!wm::Resources::Load<wm::Texture2D>(path)) continue;  // not a shipped texture
        for (const auto& object : entry.objects)
            if (auto* renderer = object ? object->GetComponent<wm::MeshRenderer>() : nullptr)
                renderer->material()->SetMainTexture(wm::Texture::Named(path));
    }
}

void ReferenceManager_Hospital::OnLevelSelected() { LevelMenuChoice::Start(*this); }
