/*
 * Turns record lists into JSON text and back, with PrefsStorage holding the text under each key.
 * Text that isn't a JSON array is reported and treated as absent.
 */
#include "engine/prefs/SavePackage.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStorage.h"

namespace wm {

bool SavePackage::HasKey(std::string_view key) { return PrefsStorage::FindRecord(key) != nullptr; }

void SavePackage::DeleteKey(std::string_view key) { PrefsStorage::EraseRecord(key); }

// Compact output; invalid UTF-8 becomes the replacement character, where the default handler would
// throw.
std::string SavePackage::Text(const Json& list) { return list.dump(-1, ' ', false, Json::error_handler_t::replace); }

void SavePackage::SaveText(std::string_view key, std::string text) { PrefsStorage::PutRecord(key, std::move(text)); }

std::optional<Json> SavePackage::StoredList(std::string_view key) {
    const std::string* text = PrefsStorage::FindRecord(key);
    if (!text) return std::nullopt;
    // Exceptions are turned off, so bad text gives a discarded value, tested next.
    Json j = Json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        Malformed(key, "not a JSON list");
        return std::nullopt;
    }
    return j;
}

void SavePackage::Malformed(std::string_view key, const std::string& why) {
    Log::Once("savepackage:" + std::string(key),
              "save package: '" + std::string(key) + "' does not read back (" + why + "); treated as absent");
}

}  // namespace wm
