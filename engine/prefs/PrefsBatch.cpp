/*
 * Collects preferences and record lists in memory, in the order they were set, and hands them to
 * PrefsStorage as one batch on Commit.
 */
#include "engine/prefs/PrefsBatch.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStorage.h"

namespace wm {

PrefsBatch& PrefsBatch::SetInt(std::string_view key, int value) {
    prefs_.emplace_back(std::string(key), value);
    return *this;
}

PrefsBatch& PrefsBatch::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("prefs: '" + std::string(key) + "' cannot hold a float that is not finite; the batch is refused");
        // Stays set until Commit, so setting a finite value for the same key afterwards does not
        // rescue the batch.
        refused_ = true;
    }
    prefs_.emplace_back(std::string(key), value);
    return *this;
}

PrefsBatch& PrefsBatch::SetString(std::string_view key, std::string value) {
    prefs_.emplace_back(std::string(key), std::move(value));
    return *this;
}

bool PrefsBatch::Commit() {
    const bool ok = !refused_ && PrefsStorage::PutBatch(prefs_, records_);
    // Emptied on failure too: a caller who wants to try again has to set everything again.
    prefs_.clear();
    records_.clear();
    refused_ = false;
    return ok;
}

}  // namespace wm
