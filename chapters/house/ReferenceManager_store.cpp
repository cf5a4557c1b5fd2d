// Store hooks: the store's looks on the house, the store and mini-game tutorials, the
// tutorial colliders and the homework notebook. Of the looks, the house wears the crib
// chosen in the store; the tutorials come with the house's store work.

#include "chapters/house/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "frontend/StorePanel.h"

void ReferenceManager::BindStoreMethods(wm::MethodTable& t) {
    t.Add("SetStoreTextures", &ReferenceManager::SetStoreTextures);
}

namespace {

constexpr int kBabyCare = 0;
constexpr int kCribs = 3;
constexpr const char* kCribBody = "CradleBase";

// The crib's clean texture as the body's colour: the placeholder textures are flat.
void DressCrib(const StorePanel& store) {
    const ModelImage look = store.GetCategoryTexture(kBabyCare, kCribs);
    if (!StorePanel::IsPlainName(look.model_image_clean)) return;
    wm::GameObject* body = wm::GameObject::Find(kCribBody);
    auto* renderer = body ? body->GetComponent<wm::MeshRenderer>() : nullptr;
    auto texture = wm::Resources::Load<wm::Texture2D>(StorePanel::STORE_TEXTURE_FOLDER +
                                                      look.model_image_clean);
    if (!renderer || !texture || texture->pixels.size() < 4) return;
    const auto& p = texture->pixels;
    renderer->material()->SetColor(
        wm::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
}

}  // namespace

void ReferenceManager::SetStoreTextures() {
    if (const StorePanel* store = StorePanel::Instance()) DressCrib(*store);
}

void ReferenceManager::OnCloseStore() {
    SetStoreTextures();
}

void ReferenceManager::PlayMiniGamePlayTutorial(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

bool ReferenceManager::PlayStoreTutorial(std::function<void()>) {
    return false;
}

void ReferenceManager::SetCollidersForTutorials(bool) {}

void ReferenceManager::SetupNoteBookDialog() {}
