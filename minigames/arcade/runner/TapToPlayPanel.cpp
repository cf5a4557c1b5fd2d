/*
 * Punches the scale of one element at a steady interval, through a repeating call that finds Pulse
 * by its bound name.
 */
#include "minigames/arcade/runner/TapToPlayPanel.h"

#include "engine/tween/Tweens.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(TapToPlayPanel)

void TapToPlayPanel::BindMethods(wm::MethodTable& t) { t.Add("Pulse", &TapToPlayPanel::Pulse); }

void TapToPlayPanel::visit(wm::FieldVisitor& v) { v.field("tapToPlayerObject", tapToPlayerObject); }

// The period is two seconds and a punch lasts one, so each ends before the next begins.
void TapToPlayPanel::Start() { InvokeRepeating("Pulse", 0, 2); }

void TapToPlayPanel::Pulse() {
    if (tapToPlayerObject)
        wm::Tweens::PunchScale(tapToPlayerObject.get(), glm::vec3(0.07f), 1, 4, 3)->SetEase(wm::Ease::InCirc);
}

}  // namespace RunnerGame
