#pragma once
// The script verb of the autoplayer: `bot [N] [SECONDS]` plays N levels (default 1) as a
// person would, pressing Next between them, each within SECONDS of game time (default 300).
// It answers {"completed":true,"level":…,"coins":…} for the last level (and "levels" with
// every level when N is more than 1), or fails with what it was waiting for.

namespace wm {

class ScriptDriver;

class BotVerbs {
public:
    static constexpr double kDefaultSeconds = 300;
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
