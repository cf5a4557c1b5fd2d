// Store hooks: the store's looks on the house, the store and mini-game tutorials, the
// tutorial colliders and the homework notebook. They come with the store; until then no
// tutorial starts and the house keeps the looks of its scene.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::BindStoreMethods(wm::MethodTable& t) {
    t.Add("SetStoreTextures", &ReferenceManager::SetStoreTextures);
}

void ReferenceManager::SetStoreTextures() {}

void ReferenceManager::OnCloseStore() {}

void ReferenceManager::PlayMiniGamePlayTutorial(std::function<void()> onComplete) {
    if (onComplete) onComplete();
}

bool ReferenceManager::PlayStoreTutorial(std::function<void()>) { return false; }

void ReferenceManager::SetCollidersForTutorials(bool) {}

void ReferenceManager::SetupNoteBookDialog() {}
