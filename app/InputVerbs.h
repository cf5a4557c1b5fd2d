#pragma once
// The script verbs of the input devices: press, release, look and back are seen from the
// next frame; joystick sets the axes at once, until changed.

namespace wm {

class ScriptDriver;

class InputVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
