/*
 * Turns the pointer's screen position into a direction, moves the knob to match and can feed the
 * result to Input. Presses and drags go through Follow, while release and disabling go straight to
 * Show with zero. For a floating stick the press stores origin_, which later drags measure from
 * until the release clears it.
 */
#include "engine/ui/OnScreenJoystick.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UiTree.h"

namespace wm {

WM_REGISTER_COMPONENT(OnScreenJoystick)

float OnScreenJoystick::Radius(const UiNode& node) const {
    return radius > 0 ? radius : std::min(node.rect.width, node.rect.height) / 2;
}

void OnScreenJoystick::Follow(glm::vec2 screenPoint) {
    const auto node = UiTree::Describe(gameObject());
    if (!node) return;
    // The radius is in canvas units and the pointer in pixels: radius 100 at scale 0.5 is 50
    // pixels, so a 25-pixel offset gives 0.5.
    const glm::vec2 pixels = Radius(*node) * glm::abs(node->scale);
    if (pixels.x <= 0 || pixels.y <= 0) return;
    glm::vec2 d = (screenPoint - origin_.value_or(node->screenRect.center())) / pixels;
    if (glm::length(d) > 1) d = glm::normalize(d);
    Show(d);
}

void OnScreenJoystick::OnPointerDown(PointerEventData& data) {
    onPointerDown.Invoke();
    if (RectTransform* back = background.get()) {
        // The scale is a divisor below, so a zero on either axis leaves the background where it
        // is.
        if (const auto node = UiTree::Describe(gameObject()); node && node->scale.x != 0 && node->scale.y != 0) {
            origin_ = data.position;
            back->SetAnchoredPosition((data.position - node->screenRect.center()) / node->scale);
        }
        back->gameObject()->SetActive(true);
    }
    Follow(data.position);
}

void OnScreenJoystick::OnPointerUp(PointerEventData&) {
    if (background && hideOnPointerUp) background->gameObject()->SetActive(false);
    origin_.reset();
    Show(glm::vec2(0));
}

void OnScreenJoystick::Show(glm::vec2 direction) {
    // Compared before direction_ is overwritten, so Input is fed only when the direction changes.
    const bool changed = direction != direction_;
    direction_ = direction;
    if (RectTransform* k = knob.get())
        if (const auto node = UiTree::Describe(gameObject())) k->SetAnchoredPosition(direction * Radius(*node));
    if (drivesInput && changed) Input::FeedJoystick(direction);
}

void OnScreenJoystick::visit(FieldVisitor& v) {
    v.field("radius", radius);
    v.field("knob", knob);
    v.field("drivesInput", drivesInput);
    v.field("background", background);
    v.field("hideOnPointerUp", hideOnPointerUp);
    v.field("onPointerDown", onPointerDown);
}

}  // namespace wm
