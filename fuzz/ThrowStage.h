#pragma once
// The throw game's scene and its level files in a fuzz target's content root, and one staging
// of the stored level: the scene loaded, its level built and shown, a second of play.

#include <string>

namespace wm::fuzz {

class ThrowStage {
public:
    // Once, after FuzzWorld::Start: the shipped scene as "Fuzz", and the shipped levels.
    static void Install();
    // Replaces one level file with `text`.
    static void WriteLevel(int number, const std::string& text);
    // The scene loaded and played for a second; true when it staged a level object.
    static bool Stage();
};

}  // namespace wm::fuzz
