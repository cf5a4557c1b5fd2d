/*
 * Moves a hint card between two anchored positions by tween. Start records where the card rests,
 * ShowPopup switches the object on and slides it to target, and HidePopup slides it back and
 * switches it off once the slide is done. Both go through MoveTo, which does nothing without a
 * RectTransform.
 */
#include "frontend/InstructionController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

WM_REGISTER_COMPONENT(InstructionController)

void InstructionController::visit(wm::FieldVisitor& v) {
    v.field("txtMsg", txtMsg);
    v.field("target", target);
    v.field("timeShow", timeShow);
    v.field("timeHide", timeHide);
    v.field("easeTypeShow", easeTypeShow);
    v.field("easeTypeHide", easeTypeHide);
}

void InstructionController::Start() {
    // Until this has run startValue is (0, 0), and HidePopup would slide the card there.
    if (auto* rect = GetComponent<wm::RectTransform>()) startValue = rect->anchoredPosition();
}

void InstructionController::ShowPopup() {
    isShowing = true;
    gameObject()->SetActive(true);
    MoveTo(target, timeShow, easeTypeShow, false);
}

void InstructionController::HidePopup() {
    isShowing = false;
    MoveTo(startValue, timeHide, easeTypeHide, true);
}

void InstructionController::SetIntstructionText(const std::string& text) {
    if (txtMsg) txtMsg->text = text;
}

void InstructionController::MoveTo(glm::vec2 to, float seconds, wm::Ease ease, bool hideAtEnd) {
    auto* rect = GetComponent<wm::RectTransform>();
    if (!rect) return;
    // The tween's callbacks keep this reference and test it, since the card may be destroyed
    // before the slide ends.
    const wm::Ref<wm::RectTransform> moving(rect);
    wm::Tweens::To<glm::vec2>(
        rect, [moving] { return moving ? moving->anchoredPosition() : glm::vec2(0); },
        [moving](glm::vec2 p) {
            if (moving) moving->SetAnchoredPosition(p);
        },
        to, seconds)
        ->SetEase(ease)
        ->OnComplete([moving, hideAtEnd] {
            if (moving && hideAtEnd) moving->gameObject()->SetActive(false);
        });
}
