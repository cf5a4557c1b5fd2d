#pragma once
// The script verbs that look into the physical world: raycast (every hit along a ray) and
// agent (a navigation agent's state).

namespace wm {

class ScriptDriver;

class WorldVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
