#pragma once
// The script verb of the autoplayer: `bot [N] [SECONDS]` plays N levels (default 1) as a
// person would, pressing Next between them, each within SECONDS of game time (default 300).
// It answers {"completed":true,"level":…,"coins":…} once the last level's complete screen
// offers Next and has paid (and "levels" with every level when N is more than 1), or fails
// with what it was waiting for, a complete screen without Next included.

namespace wm {

class ScriptDriver;

class BotVerbs {
public:
    static constexpr double kDefaultSeconds = 300;
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
