#pragma once
// The generated puppy scene loaded on a fresh data folder, without the game manager: a level
// is set up by calling the controller, as the level select does.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "player/IPickable.h"
#include "support/PrefsFixture.h"

namespace wm::test {

class PuppySceneFixture : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        BuildList::Load(WENDMOOR_SOURCE_DIR);
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(DogLevelManager::kPuppyScene), LoadSceneMode::Single));
        Frames(2);
        ASSERT_NE(dog(), nullptr);
        ASSERT_NE(refs(), nullptr);
    }
    static DogLevelManager* dog() { return DogLevelManager::Instance(); }
    static References* refs() { return References::Instance(); }
    // The level set up and started at once, as the story starts it.
    static void Start(int level) {
        dog()->InitLevel(level, true);
        Frames(1);
    }
    // The object at that scene path, shown or hidden.
    static GameObject* Named(std::string_view path) {
        for (auto* t : World::FindObjectsOfType<Transform>(true))
            if (t->gameObject()->path() == path) return t->gameObject();
        ADD_FAILURE() << "no object " << path;
        return nullptr;
    }
    static bool Shown(std::string_view path) {
        GameObject* o = Named(path);
        return o && o->activeInHierarchy();
    }
    static void Use(std::string_view path) {
        auto* pickable = Named(path) ? Named(path)->GetComponent<IPickable>() : nullptr;
        ASSERT_NE(pickable, nullptr) << path << " takes no use";
        pickable->PickUpItem();
    }
    static std::string Instruction() {
        auto* text = refs()->instructionText ? refs()->instructionText->GetComponent<Text>() : nullptr;
        return text ? text->text : "";
    }
    static glm::vec3 Marker() { return refs()->mapPoint->transform()->position(); }
    static glm::vec3 At(std::string_view path) { return Named(path)->transform()->position(); }
};

}  // namespace wm::test
