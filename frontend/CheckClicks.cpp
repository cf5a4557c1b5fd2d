/*
 * Passes on the pressed object's name when a pointer enters, and does nothing when the event
 * carries no press.
 */
#include "frontend/CheckClicks.h"

#include <string_view>

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(CheckClicks)

namespace {
// The game's debug print: silent.
void DebugPrint(std::string_view) {}
}  // namespace

void CheckClicks::OnPointerEnter(wm::PointerEventData& data) {
    if (data.rawPointerPress) DebugPrint(data.rawPointerPress->name());
}
