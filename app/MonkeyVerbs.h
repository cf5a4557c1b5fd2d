#pragma once
// The script verb of a restless player: `monkey SECONDS [SEED]` touches, drags the joystick,
// looks, taps visible buttons, presses back, sends the game to the background and back and
// flips the network, at random, for SECONDS of unscaled game time. Its choices come from a
// generator of its own seeded with SEED (default 1), so the game's one generator is left as
// it is and a seed with the same game flags replays a run.

namespace wm {

class ScriptDriver;

class MonkeyVerbs {
public:
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
