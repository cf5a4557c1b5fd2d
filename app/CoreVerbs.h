#pragma once
// The script verbs of the object model and the frame: frames, wait, scene, find,
// find-type, dump, call, wait-scene, quit.

namespace wm {

class ScriptDriver;

class CoreVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
