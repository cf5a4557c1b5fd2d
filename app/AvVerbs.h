#pragma once
// The script verbs of animation and sound: anim (an animator's state and parameters) and
// audio (the listener and the sources that are playing).

namespace wm {

class ScriptDriver;

class AvVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
