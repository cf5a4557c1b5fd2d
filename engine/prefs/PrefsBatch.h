#pragma once
// Several preferences and save-package record lists written together: one SQLite
// transaction on Commit, so a crash or a failed write leaves either all of them saved or
// none, in the file and in memory alike. For anything that takes one value and grants
// another (a price and what it buys), where a save of only one half would lose progress.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/PrefValue.h"
#include "engine/prefs/SavePackage.h"

namespace wm {

class PrefsBatch {
public:
    PrefsBatch& SetInt(std::string_view key, int value);
    // A float that is not finite makes the whole batch fail on Commit.
    PrefsBatch& SetFloat(std::string_view key, float value);
    PrefsBatch& SetString(std::string_view key, std::string value);
    // `list` as SavePackage::Save takes it; read back with SavePackage::Load.
    template <class List>
    PrefsBatch& SaveList(std::string_view key, const List& list) {
        records_.emplace_back(std::string(key), SavePackage::Encode(list));
        return *this;
    }

    // Writes everything set so far in one transaction; true once it is committed. False
    // (logged) when any part failed: then nothing was changed. The batch is empty after.
    bool Commit();

private:
    std::vector<std::pair<std::string, PrefValue>> prefs_;
    std::vector<std::pair<std::string, std::string>> records_;
    bool refused_ = false;
};

}  // namespace wm
