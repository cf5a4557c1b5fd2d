#pragma once
// The one open preferences database and what it holds, kept in memory as well so that
// reads cost nothing; every change is written through before the call returns. A change the
// file refused (a full disk) is kept, with every change after it, and written again from the
// frame until it goes through. Without an open database (tests that do not need one) values
// live in memory only.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/prefs/PrefValue.h"
#include "engine/prefs/PrefsDatabase.h"

namespace wm {

class PrefsStorage {
public:
    // Opens `folder`/prefs.db and reads it; false with `error` when it cannot be used.
    static bool Open(const std::string& folder, std::string& error);
    static void Close();
    static bool isOpen();
    static std::string FilePath(const std::string& folder);

    static const std::map<std::string, PrefValue, std::less<>>& prefs();
    static const PrefValue* FindPref(std::string_view key);
    static void PutPref(std::string_view key, PrefValue value);
    static void ErasePref(std::string_view key);
    static void EraseAllPrefs();

    // Save-package record lists, as JSON text.
    static const std::map<std::string, std::string, std::less<>>& records();
    static const std::string* FindRecord(std::string_view key);
    static void PutRecord(std::string_view key, std::string json);
    static void EraseRecord(std::string_view key);

    // Preferences and record lists together, written in one transaction: true once all are
    // saved (and held in memory); false when the write failed, and then none is changed.
    static bool PutBatch(const std::vector<std::pair<std::string, PrefValue>>& prefs,
                         const std::vector<std::pair<std::string, std::string>>& records);

    // Writes again what the file refused; true when nothing is left waiting.
    static bool RetryPending();
    static bool hasPending();
    // Raised once when a change is first refused after the file last took every change.
    static Event<>& writeRefused();
    // Retries from the frame, every two seconds of game time.
    static void Install();

    // Closes the file and forgets every value (test isolation).
    static void Reset();
};

}  // namespace wm
