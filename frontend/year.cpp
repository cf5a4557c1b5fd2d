/*
 * Holds the wheel's shared settings and answers Core's PickedYear call with the text of the
 * centred entry.
 */
#include "frontend/year.h"

#include "core/FrontendCalls.h"

WM_REGISTER_COMPONENT(year)

namespace {
// Core asks through its own calls; these are the year's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::PickedYear.Set([]() -> std::optional<std::string> {
        const year* picker = year::Instance();
        const scrocontroller* entry = picker ? picker->centred.get() : nullptr;
        // No picker, no centred entry or no text on it all give nullopt instead of an empty year.
        if (!entry || !entry->text) return std::nullopt;
        return entry->text->text;
    });
}  // namespace

void year::visit(wm::FieldVisitor& v) {
    v.field("startingYear", startingYear);
    v.field("centred", centred);
    v.field("Dimcolor", Dimcolor);
    v.field("WhiteColor", WhiteColor);
}
