/*
 * Turns each haptic request into a journal entry and keeps no state.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/PlatformJournal.h"

namespace wm {

void Haptics::Play(HapticType type) {
    // Indexed by the enum's value, so order and length must match HapticType.
    static const char* const names[] = {"selection",    "success",       "warning",     "failure",
                                        "light-impact", "medium-impact", "heavy-impact"};
    PlatformJournal::Record("haptics", "play", {{"type", names[static_cast<int>(type)]}});
}

void Haptics::Vibrate() {
    PlatformJournal::Record("haptics", "vibrate");
}

}  // namespace wm
