#pragma once
// The script verbs of the input devices: press, release, joystick, look, back. Each takes
// effect from the next frame.

namespace wm {

class ScriptDriver;

class InputVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
