/*
 * Reacts to the runner's touch by sending a copy of the bar's diamond image to the bar, raising
 * the stack and hiding the diamond. The flight, the bar's pulse and the final switch-off then run
 * on their own timers.
 */
#include "minigames/arcade/runner/DiamondController.h"

#include "engine/core/ObjectSerializer.h"
#include "engine/tween/Tweens.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"
#include "minigames/arcade/runner/StackController.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(DiamondController)

void DiamondController::BindMethods(wm::MethodTable& t) {
    t.Add("DeActivateDiamond", &DiamondController::DeActivateDiamond);
}

void DiamondController::visit(wm::FieldVisitor& v) {
    v.field("diamondParticle", diamondParticle);
    v.field("diamondModel", diamondModel);
}

void DiamondController::OnTriggerEnter(wm::Collider* other) {
    MainPlayer* runner = MainPlayer::Of(other);
    if (!runner) return;
    MainPlayerFillBarControl* bar = runner->mainPlayerFillBarControl();
    if (bar && bar->diamondImage && bar->diamondImagePos) {
        auto* image = wm::Instantiate(bar->diamondImage.get(), bar->diamondImagePos.get());
        // The image starts at the diamond's world position, with no conversion to screen
        // coordinates as for coins and keys.
        image->transform()->SetPosition(transform()->position());
        image->SetActive(true);
        // The callbacks run later, when the image or the bar may be gone, so they hold checked
        // references.
        const wm::Ref<wm::GameObject> flying(image);
        const wm::Ref<wm::Transform> icon = bar->diamondImagePos;
        wm::Tweens::Move(image->transform(), icon->position(), 0.2f)->SetTarget(image)->OnComplete([flying, icon] {
            if (flying) flying->SetActive(false);
            if (icon) wm::Tweens::PunchScale(icon.get(), glm::vec3(0.4f), 0.2f, 2, 0.5f)->OnComplete([icon] {
                // Brings the icon back to exactly 1, in case overlapping punches from several
                // diamonds left it at another size.
                if (icon) wm::Tweens::Scale(icon.get(), 1.0f, 0.1f);
            });
        });
    }
    // The stack grows at once, without waiting for the image to land, and even when there is no
    // bar to fly to.
    if (auto* stack = runner->stackController()) stack->IncreaseCurrentStackAmount();
    if (diamondParticle) diamondParticle->SetActive(false);
    if (diamondModel) diamondModel->SetActive(false);
    // Three seconds outlast the effects on the bar, which take 0.5 s: 0.2 + 0.2 + 0.1.
    Invoke("DeActivateDiamond", 3);
}

void DiamondController::DeActivateDiamond() { gameObject()->SetActive(false); }

}  // namespace RunnerGame
