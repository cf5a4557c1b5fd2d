/*
 * Publishes the scene's level controller through a static reference and loads the saved level
 * number. Awake sets the reference, but currentLoadedLevel holds the saved value only once Start
 * has run.
 */
#include "minigames/arcade/waterslide/LevelController.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace WaterSlide {

WM_REGISTER_COMPONENT(LevelController)

namespace {
// Statics outlive a scene's objects, so both are registered for clearing with the engine's static
// reset.
const bool reset [[maybe_unused]] = wm::StaticReset::Add("WaterSlide.LevelController", [] {
    LevelController::instance = nullptr;
    LevelController::currentLoadedLevel = 0;
});
}  // namespace

void LevelData::visit(wm::FieldVisitor& v) { v.field("LevelPrefabs", LevelPrefabs); }

void LevelController::visit(wm::FieldVisitor& v) {
    v.field("levelDataInstance", levelDataInstance);
    v.field("levelGameObject", levelGameObject);
}

void LevelController::Awake() { instance = this; }

// Falls back to level 0 when no number has been saved.
void LevelController::Start() { currentLoadedLevel = wm::PlayerPrefs::GetInt("LevelNumber", 0); }

}  // namespace WaterSlide
