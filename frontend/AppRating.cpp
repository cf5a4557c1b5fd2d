#include "frontend/AppRating.h"

#include "core/FrontendCalls.h"
#include "engine/core/Log.h"

namespace {
// Core asks through its own calls; these are the AppRating's answers.
const bool hooked [[maybe_unused]] =
    FrontendCalls::RateUs.Set(&AppRating::RateUs) &&
    FrontendCalls::MoreGames.Set(&AppRating::MoreGames);
}  // namespace

// The store pages are opened by the platform layer once it has them; until then, a note.
void AppRating::RateUs() { wm::Log::Info("rating page requested"); }
void AppRating::MoreGames() { wm::Log::Info("more games page requested"); }
