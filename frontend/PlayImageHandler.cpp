/*
 * Chooses the sprite once per enabling, so a later change of the selected index shows at the next
 * one.
 */
#include "frontend/PlayImageHandler.h"

#include "core/DeepLinkManager.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(PlayImageHandler)

void PlayImageHandler::visit(wm::FieldVisitor& v) {
    v.field("withKeys", withKeys);
    v.field("withoutKeys", withoutKeys);
}

void PlayImageHandler::OnEnable() {
    auto* image = GetComponent<wm::Image>();
    if (!image) return;
    const DeepLinkManager* links = DeepLinkManager::Instance();
    // Index 0 is a valid selection; a negative one or no manager means no link.
    const bool linked = links && links->selectedMinigameIndex >= 0;
    image->sprite = linked ? withoutKeys : withKeys;
}
