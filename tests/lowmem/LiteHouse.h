#pragma once
// Loads the shipped low-memory house (scenes/house_lite.json) into the active scene.

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"

namespace wm::test {

inline void LoadLiteHouse() {
    std::ifstream in(std::string(WENDMOOR_SOURCE_DIR) + "/scenes/house_lite.json");
    std::stringstream text;
    text << in.rdbuf();
    ObjectSerializer::Load(ObjectSerializer::Parse(text.str(), "house_lite.json")["objects"], nullptr,
                           World::activeScene(), "house_lite.json");
}

}  // namespace wm::test
