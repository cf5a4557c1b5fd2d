#pragma once
// A script run shared by the headless and the windowed front ends: every verb group on one
// driver, the script read from its file or standard input, and the autoplayer after it.

#include "app/AppOptions.h"

namespace wm {

class ScriptDriver;

class ScriptSession {
public:
    // Every verb but the front end's own (such as the screenshot).
    static void RegisterVerbs(ScriptDriver& driver);
    // Runs --script, then --bot where the script left the game running; the exit status.
    static int Run(ScriptDriver& driver, const AppOptions& options);
};

}  // namespace wm
