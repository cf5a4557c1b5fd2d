/*
 * Switches canvas groups by setting alpha and both input flags together, so a hidden group cannot
 * catch pointer input. Null groups are skipped, so a list may have gaps.
 */
#include "minigames/arcade/waterslide/MyUtils.h"

namespace WaterSlide {

void MyUtils::EnableCG(wm::CanvasGroup* group) {
    if (!group) return;
    group->alpha = 1;
    group->interactable = group->blocksRaycasts = true;
}

void MyUtils::DisableCG(wm::CanvasGroup* group) {
    if (!group) return;
    group->alpha = 0;
    group->interactable = group->blocksRaycasts = false;
}

void MyUtils::HideAllCGs(const std::vector<wm::Ref<wm::CanvasGroup>>& groups) {
    for (const auto& group : groups) DisableCG(group.get());
}

}  // namespace WaterSlide
