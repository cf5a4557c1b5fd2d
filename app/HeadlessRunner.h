#pragma once
// The headless front end: a fixed frame step, driven by a script.

#include "app/AppOptions.h"

namespace wm {

class HeadlessRunner {
public:
    // Returns the process exit status.
    static int Run(const AppOptions& options);
};

}  // namespace wm
