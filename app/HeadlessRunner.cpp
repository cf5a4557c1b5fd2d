/*
 * Runs a script or the bot without a window: it registers the verbs before the session starts,
 * tells the runtime to quit once it ends, and returns the session's status, or 2 when neither was
 * asked for.
 */
#include "app/HeadlessRunner.h"

#include <iostream>

#include "app/ScreenshotVerbs.h"
#include "app/ScriptDriver.h"
#include "app/ScriptSession.h"
#include "engine/runtime/Runtime.h"

namespace wm {

int HeadlessRunner::Run(const AppOptions& options) {
    if (!options.script && !options.bot) {
        std::cerr << "wendmoor: --headless needs --script FILE (or - for standard input) or --bot\n";
        return 2;
    }
    // The step is in seconds: a frameMs of 20 gives 0.02.
    ScriptDriver driver(static_cast<float>(options.frameMs / 1000.0));
    ScriptSession::RegisterVerbs(driver);
    ScreenshotVerbs::Register(driver, nullptr);
    const int status = ScriptSession::Run(driver, options);
    Runtime::ApplicationQuit();
    return status;
}

}  // namespace wm
