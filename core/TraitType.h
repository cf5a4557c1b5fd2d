#pragma once
// The ten personality traits; the value indexes the score array, the name is the shown text.

#include <string>

enum class TraitType {
    Strength = 0,
    Gratitude = 1,
    Confidence = 2,
    Humor = 3,
    IQ = 4,
    Creativity = 5,
    Hygiene = 6,
    Empathy = 7,
    Encouragement = 8,
    Patience = 9,
};

inline constexpr int kTraitCount = 10;

std::string TraitName(TraitType type);
