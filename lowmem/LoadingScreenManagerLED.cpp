/*
 * Gives the loading screen's image the shared background that the device's screen class selects,
 * once at start.
 */
#include "lowmem/LoadingScreenManagerLED.h"

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "lowmem/StoreManagerLED.h"

namespace led {

WM_REGISTER_COMPONENT(LoadingScreenManagerLED)

void LoadingScreenManagerLED::Start() {
    const int screenClass = VariableConstants::DEVICE_RESULATION_ID;
    auto* image = GetComponent<wm::Image>();
    // The range test must come before the index: a negative class, or 3 with three backgrounds,
    // leaves the sprite alone.
    if (!StoreManagerLED::Instance() || !image || screenClass < 0 ||
        screenClass >= static_cast<int>(VariableConstants::bgs.size()))
        return;
    image->sprite = VariableConstants::bgs[static_cast<size_t>(screenClass)];
}

}  // namespace led
