#pragma once
// Loads the shipped low-memory house (build scene 10) as the game does, on data folder `dir`.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"

namespace wm::test {

inline void LoadLiteHouse(const std::string& dir) {
    Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
    BuildList::Load(WENDMOOR_SOURCE_DIR);
    ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(10), LoadSceneMode::Single));
}

}  // namespace wm::test
