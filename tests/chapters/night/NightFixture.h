/*
 * Builds the smallest scene in which the night's manager can run levels, and gives tests short
 * ways to read its progress. Build has to come first, as it fills the pointers that everything
 * else uses. The holder and the manager share one level-data object, so the table a test edits is
 * the one both see. Completed and ColliderOn read the manager's current level, so they also need a
 * level to have been started.
 */
#pragma once
// A night scene in code: the manager with a container of level objects, each an NC_Level of
// `steps` steps whose targets carry a collider, the reference holder and the dialog hub.

#include <string>
#include <vector>

#include "chapters/night/NC_DialogUtils.h"
#include "chapters/night/NC_Level.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/LevelManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace wm::test {

class NightFixture : public EngineFixture {
protected:
    void Build(int levelCount, int steps) {
        refs = GameObject::Create("refs")->AddComponent<NC_ReferenceManager>();
        refs->currentTaskMsg = GameObject::Create("task")->AddComponent<Text>();
        refs->levelManager = GameObject::Create("levelData");
        table = refs->levelManager->AddComponent<LevelManager>();
        hub = GameObject::Create("hub")->AddComponent<NC_DialogUtils>();
        manager = GameObject::Create("manager")->AddComponent<NC_LevelManager>();
        manager->levels = GameObject::Create("levels");
        manager->levelManager = refs->levelManager;
        for (int l = 0; l < levelCount; ++l) {
            GameObject* object = GameObject::Create("Level" + std::to_string(l + 1));
            // Children are added in order, so level l is child l, although its name counts from 1:
            // child 0 is "Level1".
            object->transform()->SetParent(manager->levels->transform());
            auto* level = object->AddComponent<NC_Level>();
            level->_level_time = 120;
            for (int s = 0; s < steps; ++s) {
                Instruction step;
                step.instruction_text = "level " + std::to_string(l) + " step " + std::to_string(s);
                // Target names repeat from level to level, and the targets are not children of
                // their level; reach them through the step, not by name.
                step.instruction_object = GameObject::Create("target" + std::to_string(s));
                step.instruction_object->AddComponent<BoxCollider>();
                level->_instructions.push_back(step);
            }
        }
    }
    // Takes the child index from 0, whichever level is running.
    NC_Level* Level(int child) const {
        return manager->levels->transform()->GetChild(child)->gameObject()->GetComponent<NC_Level>();
    }
    std::vector<bool> Completed() const {
        std::vector<bool> done;
        for (const auto& step : manager->CurrentLevel()->_instructions) done.push_back(step.is_completed);
        return done;
    }
    // The step must lie between 0 and the number of steps less one; it is not checked.
    bool ColliderOn(int step) const {
        return manager->CurrentLevel()->_instructions[static_cast<size_t>(step)]
            .instruction_object->GetComponent<Collider>()->enabled();
    }

    NC_ReferenceManager* refs = nullptr;
    LevelManager* table = nullptr;
    NC_DialogUtils* hub = nullptr;
    NC_LevelManager* manager = nullptr;
};

}  // namespace wm::test
