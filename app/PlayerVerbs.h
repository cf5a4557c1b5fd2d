#pragma once
// The script verbs of the first-person player: goto and aim put the view on an object,
// use taps "Use" as a person does, player reports the pose and what the use-ray hits.

namespace wm {

class ScriptDriver;

class PlayerVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
