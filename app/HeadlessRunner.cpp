#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>

#include "app/AvVerbs.h"
#include "app/CoreVerbs.h"
#include "app/MonkeyVerbs.h"
#include "app/PlatformVerbs.h"
#include "app/PrefsVerbs.h"
#include "app/ScriptDriver.h"
#include "app/WorldVerbs.h"
#include "app/InputVerbs.h"
#include "app/UiVerbs.h"
#include "app/PlayerVerbs.h"
#include "engine/runtime/Runtime.h"

namespace wm {

int HeadlessRunner::Run(const AppOptions& options) {
    if (!options.script) {
        std::cerr << "wendmoor: --headless needs --script FILE (or - for standard input)\n";
        return 2;
    }
    ScriptDriver driver(static_cast<float>(options.frameMs / 1000.0));
    CoreVerbs::Register(driver);
    PlatformVerbs::Register(driver);
    PrefsVerbs::Register(driver);
    AvVerbs::Register(driver);
    WorldVerbs::Register(driver);
    UiVerbs::Register(driver);
    InputVerbs::Register(driver);
    PlayerVerbs::Register(driver);
    MonkeyVerbs::Register(driver);

    int status;
    if (*options.script == "-") {
        status = driver.Run(std::cin, std::cout);
    } else {
        std::ifstream in(*options.script);
        if (!in) {
            std::cerr << "wendmoor: cannot read script '" << *options.script << "'\n";
            return 2;
        }
        status = driver.Run(in, std::cout);
    }
    Runtime::ApplicationQuit();
    return status;
}

}  // namespace wm
