/*
 * Moves its button to the position listed for the stored screen class, leaving it where it is when
 * no class or no matching position exists.
 */
#include "core/StoreButtonSettings.h"

#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

WM_REGISTER_COMPONENT(StoreButtonSettings)

namespace {
constexpr float kMoveTime = 0.01f;
constexpr int kScreenClasses = 3;
}  // namespace

void StoreButtonSettings::visit(wm::FieldVisitor& v) {
    v.field("posionSettings", posionSettings);
    v.field("id", id);
}

void StoreButtonSettings::Awake() {
    // The default of -1 fails the range check below.
    id = wm::PlayerPrefs::GetInt(VariableConstants::DEVICE_ID_KEY, -1);
    auto* rect = GetComponent<wm::RectTransform>();
    if (!rect || id < 0 || id >= kScreenClasses || id >= static_cast<int>(posionSettings.size())) return;
    // The tween's callbacks check this reference on each use, in case the rectangle is gone.
    wm::Ref<wm::RectTransform> ref(rect);
    wm::Tweens::To<glm::vec2>(
        rect, [ref] { return ref ? ref->anchoredPosition() : glm::vec2(0); },
        [ref](glm::vec2 p) {
            if (ref) ref->SetAnchoredPosition(p);
        },
        glm::vec2(posionSettings[id]), kMoveTime);
}
