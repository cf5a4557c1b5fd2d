/*
 * Pointer presses and drags become a fraction along the rectangle, SetNormalizedValue maps the
 * fraction to the range, and SetValue stores it, moves the anchors and raises the event, in that
 * order. The stored value is constrained again on each read, so a range changed later applies to
 * value() without a new SetValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiTree.h"

namespace wm {

WM_REGISTER_COMPONENT(Slider)

float Slider::Constrain(float value) const {
    // The limits may be given in reverse, and std::clamp needs lo <= hi.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(value)) value = lo;
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = this->value();
    SetValueWithoutNotify(value);
    // Compares constrained values: with wholeNumbers, going from 2 to 2.3 raises nothing.
    if (this->value() != before) onValueChanged.Invoke(this->value());
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Constrain(value);
    ShowValue();
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    // Holds for a reversed range too: 8 between 10 and 0 gives -2 / -10 = 0.2.
    return std::clamp((value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    if (!std::isfinite(fraction)) return;
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

int Slider::axis() const {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom ? 1 : 0;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FollowPointer(data);
}

void Slider::OnDrag(PointerEventData& data) { FollowPointer(data); }

// Without the threshold, a small movement already drags the value.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::FollowPointer(const PointerEventData& data) {
    if (!Usable()) return;
    const auto node = UiTree::Describe(gameObject());
    // A rectangle with no length along the axis would divide by zero below.
    if (!node || node->screenRect.size()[axis()] <= 0) return;
    const int a = axis();
    float t = (data.position[a] - node->screenRect.min()[a]) / node->screenRect.size()[a];
    t = std::clamp(t, 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::ShowValue() {
    const int a = axis();
    const float v = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo(0), hi(1);
        // At 0.3 the fill spans 0..0.3, or 0.7..1 when reversed; across the axis it keeps the full
        // 0..1.
        if (reversed())
            lo[a] = 1 - v;
        else
            hi[a] = v;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo(0), hi(1);
        lo[a] = hi[a] = reversed() ? 1 - v : v;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

void Slider::visit(FieldVisitor& v) {
    Selectable::visit(v);
    v.field("fillRect", fillRect);
    v.field("handleRect", handleRect);
    v.field("direction", direction);
    v.field("minValue", minValue);
    v.field("maxValue", maxValue);
    v.field("wholeNumbers", wholeNumbers);
    v.field("value", value_);
    v.field("onValueChanged", onValueChanged);
}

}  // namespace wm
