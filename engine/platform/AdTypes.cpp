/*
 * Turns the ad enums into the fixed texts used in the journal, and parses a fill setting back from
 * its text.
 */
#include "engine/platform/AdTypes.h"

namespace wm {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::MRec:
            return "MREC";
    }
    // Reached only by a value outside the enum; the switch has no default, so compilers can warn
    // about a missing case.
    return "INTER";
}

const char* AdViewPositionName(AdViewPosition position) {
    // Indexed by enum value, so the order must follow AdViewPosition exactly.
    static const char* const names[] = {"top-left",    "top-center",    "top-right",
                                        "center-left", "centered",      "center-right",
                                        "bottom-left", "bottom-center", "bottom-right"};
    return names[static_cast<int>(position)];
}

const char* AdFillName(AdFill fill) {
    switch (fill) {
        case AdFill::Fill:
            return "fill";
        case AdFill::NoFill:
            return "nofill";
        case AdFill::Slow:
            return "slow";
    }
    return "fill";
}

// Matches whole lower-case words only; other text gives nullopt, leaving the fallback to the
// caller.
std::optional<AdFill> ParseAdFill(std::string_view text) {
    if (text == "fill") return AdFill::Fill;
    if (text == "nofill") return AdFill::NoFill;
    if (text == "slow") return AdFill::Slow;
    return std::nullopt;
}

}  // namespace wm
