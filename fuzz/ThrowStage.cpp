/*
 * Copies the shipped throw scene and levels into the content root, then loads and plays them on
 * request. Install must run before Stage, which reads the scene from there; WriteLevel swaps a
 * level in between.
 */
#include "fuzz/ThrowStage.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/ObjectSerializer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "fuzz/FuzzWorld.h"
#include "minigames/throw/GameManager.h"

namespace wm::fuzz {

namespace {

constexpr int kShippedLevels = 4;

std::string Shipped(const std::string& relative) {
    std::stringstream text;
    text << std::ifstream(WENDMOOR_SOURCE_DIR "/" + relative).rdbuf();
    // A missing file reads as empty text, so this stops the run at once.
    if (text.str().empty()) abort();
    return text.str();
}

std::string LevelFile(int number) {
    return "assets/resources/FinalizedLevels/Level" + std::to_string(number) + ".prefab";
}

}  // namespace

void ThrowStage::Install() {
    FuzzWorld::WriteContent("scenes/fuzz.json", Shipped("scenes/diaper_throw.json"));
    for (int n = 1; n <= kShippedLevels; ++n) FuzzWorld::WriteContent(LevelFile(n), Shipped(LevelFile(n)));
}

void ThrowStage::WriteLevel(int number, const std::string& text) { FuzzWorld::WriteContent(LevelFile(number), text); }

bool ThrowStage::Stage() {
    try {
        SceneManager::LoadNow({"Fuzz", "fuzz.json", 1}, LoadSceneMode::Single);
    } catch (const SceneFileError& e) {
        // The scene is the shipped one and not the input, so a load error here ends the run.
        std::fprintf(stderr, "the shipped throw scene does not load: %s\n", e.what());
        abort();
    }
    // Sixty frames of 1/60 second make up the second of play.
    for (int frame = 0; frame < 60; ++frame) Runtime::Frame(1.0f / 60);
    auto* manager = ThrowGame::GameManager::Instance();
    return manager && manager->currentLevel;
}

}  // namespace wm::fuzz
