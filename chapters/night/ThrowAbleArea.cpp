/*
 * Shows or hides the throw button as the tagged player enters or leaves; with a free hand both are
 * ignored, so the button stays as it was.
 */
#include "chapters/night/ThrowAbleArea.h"

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_UIManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(ThrowAbleArea)

void ThrowAbleArea::Offer(wm::Collider* other, bool shown) {
    auto* manager = NC_LevelManager::Instance();
    auto* ui = NC_UIManager::Instance();
    if (!other || other->gameObject()->tag() != "Player" || !manager || manager->isPlayerHandFree || !ui) return;
    SetShown(ui->throwObjBtn, shown);
}
