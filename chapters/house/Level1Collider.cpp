/*
 * A marker that goes away when the player walks into it, putting out its glow as it does. The
 * object's own name picks the glow and the event. The house controller is tried first, then the
 * low-memory one; with neither, or with an unknown name, the marker stays active.
 */
#include "chapters/house/Level1Collider.h"

#include "chapters/house/ReferenceManager.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "lowmem/ReferenceManagerLED.h"

WM_REGISTER_COMPONENT(Level1Collider)

namespace {
using VC = VariableConstants;
}

void Level1Collider::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->transform()->gameObject()->name() != "FPS Player") return;
    ReferenceManager* house = RunningChapter::As<ReferenceManager>();
    led::ReferenceManagerLED* lowMemHouse = house ? nullptr : RunningChapter::As<led::ReferenceManagerLED>();
    if (!house && !lowMemHouse) return;
    const std::string& name = gameObject()->name();
    int glow = 0;
    int event = 0;
    if (name == "Soother_Point") {
        glow = kSootherGlow;
        event = 0;
    } else if (name == "Cradle_Point") {
        glow = kCradleGlow;
        event = 3;
    } else {
        return;
    }
    gameObject()->SetActive(false);
    if (house)
        house->DisableGlow(glow);
    else
        lowMemHouse->DisableGlow(glow);
    const int level = house ? house->currentLevel : lowMemHouse->currentLevel;
    // Soother_Point logs entry 0 and Cradle_Point entry 3, so level_1_events needs at least four
    // entries.
    if (level == VC::LEVEL_CHOOSNI_SIMPLE) VC::LogFBEvent(VC::level_1_events[static_cast<size_t>(event)]);
}
