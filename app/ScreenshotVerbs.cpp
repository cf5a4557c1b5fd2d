/*
 * Registers one verb that passes a file name to the front end's capture function and turns a
 * missing capture or a false return into a failed command.
 */
#include "app/ScreenshotVerbs.h"

#include "app/ScriptDriver.h"

namespace wm {

void ScreenshotVerbs::Register(ScriptDriver& driver, Capture capture) {
    driver.Add("screenshot", [capture](const ScriptLine& line, ScriptDriver::Json& answer) {
        ScriptDriver::NeedArgs(line, 1, 1, "screenshot FILE");
        if (!capture) throw ScriptError("screenshot needs the window: this run is headless (run it without --headless)");
        std::string error;
        if (!capture(line.arg(0), error)) throw ScriptError(error);
        answer["file"] = line.arg(0);
    });
}

}  // namespace wm
