/*
 * Gives typed access to the stored preferences: reads look the key up and check the type it holds,
 * while writes and deletes pass straight to PrefsStorage.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStorage.h"

namespace wm {

namespace {
// Null both for an absent key and for one of another type. Nothing is converted: a key set with
// SetInt to 5 gives GetFloat its default, not 5.0.
template <class T>
const T* Typed(std::string_view key) {
    const PrefValue* v = PrefsStorage::FindPref(key);
    return v ? std::get_if<T>(v) : nullptr;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    const int* v = Typed<int>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetInt(std::string_view key, int value) { PrefsStorage::PutPref(key, value); }

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = Typed<float>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("prefs: '" + std::string(key) + "' cannot hold a float that is not finite; not saved");
        return;
    }
    PrefsStorage::PutPref(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, const std::string& defaultValue) {
    const std::string* v = Typed<std::string>(key);
    return v ? *v : defaultValue;
}

void PlayerPrefs::SetString(std::string_view key, const std::string& value) { PrefsStorage::PutPref(key, value); }

// True for a value of whatever type, so HasKey may be true while GetInt still returns its default.
bool PlayerPrefs::HasKey(std::string_view key) { return PrefsStorage::FindPref(key) != nullptr; }

void PlayerPrefs::DeleteKey(std::string_view key) { PrefsStorage::ErasePref(key); }

void PlayerPrefs::DeleteAll() { PrefsStorage::EraseAllPrefs(); }

}  // namespace wm
