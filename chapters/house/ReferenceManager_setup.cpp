// The staging of each house level type and the level props. The first level type (the
// pacifier) is staged here; the other types start from their props as the scene holds them
// until their set-ups come.

#include "chapters/house/ReferenceManager.h"
#include "core/CountDownTimer.h"
#include "core/LevelManager.h"
#include "core/VariableConstants.h"
#include "engine/render/Camera.h"
#include "player/GlowingMaterial_Setting.h"

namespace {
using VC = VariableConstants;

constexpr int kPacifierMapPoint = 32, kPacifierPath = 8, kPacifierGlow = 0;

void Show(const wm::Ref<wm::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void ReferenceManager::SetupLevelByType(int level_no) {
    if (level_no != VC::LEVEL_CHOOSNI_SIMPLE) return;
    Show(ringChoosni, true);
    SetMapPoint(kPacifierMapPoint);
    if (weaponCamera)
        if (auto* hands = weaponCamera->GetComponent<wm::Camera>()) hands->nearClipPlane = 0.16f;
    activatePath(kPacifierPath);
    Show(choosniKitchen, true);
    EnableGlow(kPacifierGlow, false);
    for (auto& point : level_1_colliders) {
        if (!point) continue;
        point->SetActive(true);
        if (auto* glow = point->GetComponent<GlowingMaterial_Setting>()) glow->Add_Glowing();
    }
    VC::EnableCollider(diapperCollider.get(), false);
    VC::EnableCollider(faceCollider.get(), true);
    isWashed = true;
    progress = 0;
    is_start_baby_cry = true;
    if (has_to_show_tutorial == 0 && current_level_obj) {
        // The clock shows the level's time and stands still during the tutorial.
        if (auto* timer = CountDownTimer::Instance()) timer->StartTimer(current_level_obj->_level_time);
        Invoke("PauseTimer", 1);
    }
}

void ReferenceManager::SetupInstructionListExtras(int) {}

void ReferenceManager::HideLevelObjects(int type) {
    auto* levels = Levels();
    if (!levels || type < 0 || type >= static_cast<int>(levels->LevelMainObjectList.size())) return;
    if (auto& props = levels->LevelMainObjectList[static_cast<size_t>(type)]) props->SetActive(false);
}
