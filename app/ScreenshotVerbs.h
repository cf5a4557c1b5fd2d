#pragma once
// The script verb `screenshot FILE`: the window's picture as a PNG. Only the windowed front
// end has a picture; a headless run answers with an error saying so.

#include <functional>
#include <string>

namespace wm {

class ScriptDriver;

class ScreenshotVerbs {
public:
    // Writes the picture to `file`; false with `error` set when it cannot.
    using Capture = std::function<bool(const std::string& file, std::string& error)>;
    // With no capture the verb fails: there is no window to take a picture of.
    static void Register(ScriptDriver& driver, Capture capture);
};

}  // namespace wm
