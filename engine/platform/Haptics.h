#pragma once
// Stand-in for the phone's haptic feedback: every request is recorded, nothing vibrates.

namespace wm {

enum class HapticType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact
};

class Haptics {
public:
    static void Play(HapticType type);
    static void Vibrate();
};

}  // namespace wm
