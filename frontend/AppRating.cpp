#include "frontend/AppRating.h"

#include "engine/core/Log.h"

// The store pages are opened by the platform layer once it has them; until then, a note.
void AppRating::RateUs() { wm::Log::Info("rating page requested"); }
void AppRating::MoreGames() { wm::Log::Info("more games page requested"); }
