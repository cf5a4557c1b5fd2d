#pragma once
// Loads a scene file of tests/fixtures/ into the active scene, as the scene loader reads it.

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"

namespace wm::test {

// `name` is the file's path under tests/fixtures/, e.g. "scenes/bot_room.json".
inline void LoadFixtureScene(const std::string& name) {
    const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/" + name;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    ObjectSerializer::Load(ObjectSerializer::Parse(text.str(), file)["objects"], nullptr, World::activeScene(), file);
}

}  // namespace wm::test
