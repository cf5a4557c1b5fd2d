/*
 * Builds the verb set and runs up to two inputs through the same driver: the script, then a
 * one-line script that starts the autoplayer. The second runs only if the first ended with status
 * 0 and did not ask to quit. With neither option set, nothing runs and the status is 0.
 */
#include "app/ScriptSession.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/AvVerbs.h"
#include "app/BotVerbs.h"
#include "app/CoreVerbs.h"
#include "app/InputVerbs.h"
#include "app/LevelSelectVerbs.h"
#include "app/MonkeyVerbs.h"
#include "app/PlatformVerbs.h"
#include "app/PlayerVerbs.h"
#include "app/PrefsVerbs.h"
#include "app/ScriptDriver.h"
#include "app/UiVerbs.h"
#include "app/WorldVerbs.h"

namespace wm {

void ScriptSession::RegisterVerbs(ScriptDriver& driver) {
    CoreVerbs::Register(driver);
    PlatformVerbs::Register(driver);
    PrefsVerbs::Register(driver);
    AvVerbs::Register(driver);
    WorldVerbs::Register(driver);
    UiVerbs::Register(driver);
    InputVerbs::Register(driver);
    PlayerVerbs::Register(driver);
    MonkeyVerbs::Register(driver);
    BotVerbs::Register(driver);
    LevelSelectVerbs::Register(driver);
}

int ScriptSession::Run(ScriptDriver& driver, const AppOptions& options) {
    int status = 0;
    if (options.script && *options.script == "-") {
        status = driver.Run(std::cin, std::cout);
    } else if (options.script) {
        std::ifstream in(*options.script);
        if (!in) {
            std::cerr << "wendmoor: cannot read script '" << *options.script << "'\n";
            // Status 2 sets an unreadable file apart from a failed command, which gives 1.
            return 2;
        }
        status = driver.Run(in, std::cout);
    }
    // The autoplayer takes over where the script ends.
    if (status == 0 && options.bot && !driver.quitRequested()) {
        // Going through the driver as text gives the autoplayer the same JSON answer and exit
        // status as a scripted command.
        std::istringstream botLine("bot " + std::to_string(*options.bot) + " " + std::to_string(options.botSeconds));
        status = driver.Run(botLine, std::cout);
    }
    return status;
}

}  // namespace wm
