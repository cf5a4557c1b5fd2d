// Guidance: the glow slots, the footstep paths, the mini-map marker and the tutorial pose.
// The marker, the paths and the poses come with the guidance setters.

#include "chapters/house/ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "player/GlowingMaterial_Setting.h"

namespace {
GlowingMaterial_Setting* GlowOf(const std::vector<wm::Ref<wm::GameObject>>& slots, int id) {
    if (id < 0 || id >= static_cast<int>(slots.size()) || !slots[static_cast<size_t>(id)]) return nullptr;
    return slots[static_cast<size_t>(id)]->GetComponent<GlowingMaterial_Setting>();
}
}  // namespace

void ReferenceManager::SetMapPoint(int) {}

void ReferenceManager::SetMapPoint() { ++mapPointMoves; }

void ReferenceManager::activatePath(int) {}

void ReferenceManager::EnableGlow(int id, bool val) {
    DisableGlow(previous_glow_id);
    // An unforced glow is a hint of the first levels only.
    if (!val && VariableConstants::current_level_id >= 4) return;
    if (auto* glow = GlowOf(highlightedObjects, id)) {
        glow->Add_Glowing();
        previous_glow_id = id;
    }
}

void ReferenceManager::DisableGlow(int id) {
    if (auto* glow = GlowOf(highlightedObjects, id)) glow->Remove_Glowing();
}

void ReferenceManager::SetUpHouseHighlightedObjects() {}

void ReferenceManager::SetPlayerTuturial1Position() {}
