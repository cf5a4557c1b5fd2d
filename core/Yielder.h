/*
 * Gives coroutines a fixed set of named wait lengths to co_await in place of number literals. The
 * values are static compile-time constants, so using one needs no Yielder object, and coroutines
 * can share a constant because none of them can change it. The type of a constant picks the clock
 * and its value the length, always in seconds.
 */
#pragma once
// Ready-made waits for timed sequences, so that waiting makes no new wait object; those
// named RT run in real time, the others in game time.

#include "engine/coroutine/Coroutine.h"

namespace Quendax::Orlivane::Generic::Yielders {

// The digits in a name spell the length, with an underscore for the decimal point:
// waitForSeconds_0_025F is 0.025 seconds and waitForSeconds_2_5F is 2.5. A new entry should keep
// name and value in step, since a caller sees just the name.
struct Yielder {
    static constexpr wm::WaitForSeconds waitForSeconds_0_01F{0.01f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_02F{0.02f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_025F{0.025f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_035F{0.035f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_05F{0.05f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_075F{0.075f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_1F{0.1f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_125F{0.125f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_15F{0.15f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_2F{0.2f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_25F{0.25f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_3F{0.3f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_35F{0.35f};
    static constexpr wm::WaitForSeconds waitForSeconds_0_5F{0.5f};
    // Half a second and one second exist for both clocks, so swapping waitForSeconds_RT_1F for
    // waitForSeconds_1F keeps the length but changes which time is counted.
    static constexpr wm::WaitForSecondsRealtime waitForSeconds_RT_0_5F{0.5f};
    static constexpr wm::WaitForSecondsRealtime waitForSeconds_RT_1F{1};
    static constexpr wm::WaitForSeconds waitForSeconds_1F{1};
    static constexpr wm::WaitForSeconds waitForSeconds_1_5F{1.5f};
    static constexpr wm::WaitForSeconds waitForSeconds_2F{2};
    static constexpr wm::WaitForSeconds waitForSeconds_2_5F{2.5f};
    static constexpr wm::WaitForSeconds waitForSeconds_3F{3};
    static constexpr wm::WaitForSeconds waitForSeconds_3_5F{3.5f};
    static constexpr wm::WaitForSeconds waitForSeconds_4F{4};
    static constexpr wm::WaitForSeconds waitForSeconds_4_5F{4.5f};
    static constexpr wm::WaitForSeconds waitForSeconds_5F{5};
    static constexpr wm::WaitForSeconds waitForSeconds_6F{6};
    static constexpr wm::WaitForSeconds waitForSeconds_6_5F{6.5f};
    static constexpr wm::WaitForSeconds waitForSeconds_7F{7};
    static constexpr wm::WaitForSeconds waitForSeconds_8F{8};
    static constexpr wm::WaitForSeconds waitForSeconds_9F{9};
    static constexpr wm::WaitForSeconds waitForSeconds_10F{10};
    static constexpr wm::WaitForSeconds waitForSeconds_13F{13};
    static constexpr wm::WaitForSeconds waitForSeconds_15F{15};
    static constexpr wm::WaitForSeconds waitForSeconds_30F{30};
    static constexpr wm::WaitForSeconds waitForSeconds_40F{40};
    static constexpr wm::WaitForSeconds waitForSeconds_60F{60};
    // The names from here on count minutes while the value stays in seconds: 3 x 60 = 180 and 4 x
    // 60 = 240.
    static constexpr wm::WaitForSeconds waitForMinutes_03F{180};
    static constexpr wm::WaitForSeconds waitForMinutes_04F{240};
};

}  // namespace Quendax::Orlivane::Generic::Yielders
