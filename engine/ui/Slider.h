#pragma once
// A value between minValue and maxValue set by pressing or dragging along the slider's
// own rectangle. The fill rectangle's anchors span from the start to the value and the
// handle's anchors sit at the value, so both follow it.

#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ValueEventList.h"

namespace wm {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
    WM_COMPONENT(Slider, Selectable)
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    ValueEventList<float> onValueChanged;

    // Within the range, rounded when wholeNumbers.
    float value() const { return Constrain(value_); }
    // Raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range, 0..1.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void visit(FieldVisitor& v) override;

protected:
    void Awake() override { ShowValue(); }

private:
    float Constrain(float value) const;
    void FollowPointer(const PointerEventData& data);
    void ShowValue();
    int axis() const;
    bool reversed() const;
    float value_ = 0;
};

}  // namespace wm
