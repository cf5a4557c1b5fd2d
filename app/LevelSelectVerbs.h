#pragma once
// The script verb of the house run on its own (`--scene House`, no game manager):
// `level-select TYPE` taps the house menu's button that plays level type TYPE, as a person
// would, and answers {"type":TYPE,"id":ID} once the level's intro shows. A type that no
// unlocked button below the chapter's last story level plays is set up through the
// controller directly, as a test road, and the answer says "direct":true.

namespace wm {

class ScriptDriver;

class LevelSelectVerbs {
public:
    static constexpr int kLastType = 32;
    static constexpr double kIntroSeconds = 5;  // from the tap to the intro dialog
    static void Register(ScriptDriver& driver);
};

}  // namespace wm
