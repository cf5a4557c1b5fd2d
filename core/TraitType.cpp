/*
 * Turns a trait value into its display text; a value outside 0 to 9 comes back as its number, so
 * 12 gives "12".
 */
#include "core/TraitType.h"

#include <array>

std::string TraitName(TraitType type) {
    static const std::array<const char*, kTraitCount> names = {
        "Strength",   "Gratitude", "Confidence", "Humor",         "IQ",
        "Creativity", "Hygiene",   "Empathy",    "Encouragement", "Patience"};
    const int i = static_cast<int>(type);
    return i >= 0 && i < kTraitCount ? names[i] : std::to_string(i);
}
