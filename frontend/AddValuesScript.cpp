/*
 * Replaces the options of the drop-down on the same object with consecutive numbers, rebuilt from
 * the two fields at every call.
 */
#include "frontend/AddValuesScript.h"

#include <string>
#include <vector>

#include "engine/ui/Dropdown.h"

WM_REGISTER_COMPONENT(AddValuesScript)

void AddValuesScript::BindMethods(wm::MethodTable& t) { t.Add("AddValues", &AddValuesScript::AddValues); }

void AddValuesScript::visit(wm::FieldVisitor& v) {
    v.field("startValue", startValue);
    v.field("endValue", endValue);
}

void AddValuesScript::AddValues() {
    auto* dropdown = GetComponent<wm::Dropdown>();
    if (!dropdown) return;
    dropdown->ClearOptions();
    std::vector<std::string> numbers;
    // The start is left out and the end kept: 0 and 5 give "1" to "5". An end at or below the
    // start leaves the list empty.
    for (int n = startValue + 1; n <= endValue; ++n) numbers.push_back(std::to_string(n));
    dropdown->AddOptions(numbers);
}
