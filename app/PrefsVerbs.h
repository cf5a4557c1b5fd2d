#pragma once
// The script verbs of saved state and the clocks: pref, prefs, set-pref, delete-pref,
// records, record, time.

namespace wm {

class ScriptDriver;

class PrefsVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
