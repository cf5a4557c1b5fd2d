#pragma once
// The throw game's real scene on one chosen level, with its parts found by path.

#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "ThrowSceneFixture.h"

namespace wm::test {

class ThrowLevelScene : public ThrowGameScene {
protected:
    // `stored` is the saved level number; past the tutorial from 1 on.
    void LoadLevel(int stored, const char* name) {
        wm::PlayerPrefs::SetInt("level", stored);
        Load();
        ASSERT_EQ(manager->currentLevel->name(), name);
    }
    wm::GameObject* Part(const std::string& path) const {
        auto* t = manager->currentLevel->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }
};

}  // namespace wm::test
