/*
 * Keeps a chosen index within the options and copies its text into the caption. The option list
 * can be changed directly, so the index is clamped on reading as well as on writing.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

namespace wm {

WM_REGISTER_COMPONENT(Dropdown)

int Dropdown::Constrain(int value) const {
    if (options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

int Dropdown::value() const { return Constrain(value_); }

void Dropdown::SetValue(int value) {
    // The clamped values are compared: with three options and 2 chosen, asking for 9 gives 2 again
    // and raises no event.
    const int before = this->value();
    SetValueWithoutNotify(value);
    if (this->value() != before) onValueChanged.Invoke(this->value());
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = Constrain(value);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.push_back({t, ""});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = captionText.get()) caption->text = options.empty() ? "" : options[value()].text;
}

void Dropdown::visit(FieldVisitor& v) {
    Selectable::visit(v);
    v.field("options", options);
    v.field("value", value_);
    v.field("captionText", captionText);
    v.field("onValueChanged", onValueChanged);
}

}  // namespace wm
