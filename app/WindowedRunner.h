#pragma once
// The windowed front end: the game in a desktop window, at the display's pace, until the
// window closes or the game quits; or driven by a script on fixed frames; or a screenshot,
// or a frame-rate measure, and exit.

#include "app/AppOptions.h"

namespace wm {

class WindowedRunner {
public:
    // Returns the process exit status; 3 when there is no display to open a window on.
    static int Run(const AppOptions& options);
};

}  // namespace wm
