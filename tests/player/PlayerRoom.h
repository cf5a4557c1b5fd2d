#pragma once
// The player's fixture room, loaded and started, with helpers to aim and tap as a person does.

#include <fstream>
#include <sstream>
#include <string>

#include "chapters/house/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/input/Input.h"
#include "player/FPSPlayer.h"
#include "player/IPickable.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "player/rig/SmoothMouseLook.h"
#include "support/EngineFixture.h"

namespace wm::test {

// A usable object that counts its uses and notes how often the house controller had heard
// of the hit when the use came.
class TestPickable : public MonoBehaviour, public IPickable {
    WM_COMPONENT(TestPickable, MonoBehaviour)
public:
    void PickUpItem() override {
        ++picks;
        if (auto* house = ReferenceManager::Instance()) houseHitsAtPick = house->itemHits;
    }
    int picks = 0;
    int houseHitsAtPick = -1;
};

class PlayerRoom : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadRoom();
        Frames(1);
        player = World::FindObjectOfType<FPSPlayer>();
        ASSERT_NE(player, nullptr);
        walker = player->GetComponent<FPSRigidBodyWalker>();
        look = player->look();
        ASSERT_NE(look, nullptr);
    }

    static void LoadRoom() {
        const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/scenes/player_room.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ObjectSerializer::Load(ObjectSerializer::Parse(text.str(), file)["objects"], nullptr, World::activeScene(), file);
        for (const char* usable : {"Box", "Box2", "Far"}) GameObject::Find(usable)->AddComponent<TestPickable>();
    }

    // Yaw 0 faces the box, 90 the crate, -90 the second box, 180 the far box; pitch 80 the sky.
    void Face(float yaw, float pitch = 0) { look->SetAngles(yaw, pitch); }
    static void Press() { Input::FeedButton("Use", true); }
    static void Release() { Input::FeedButton("Use", false); }
    static void Tap() {
        Press();
        Release();
    }
    // Inactive objects too.
    static GameObject* Obj(const char* path) { return World::FindByPath(path); }
    static TestPickable* Pickable(const char* name) { return GameObject::Find(name)->GetComponent<TestPickable>(); }
    static int Picks(const char* name) { return Pickable(name)->picks; }

    FPSPlayer* player = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    SmoothMouseLook* look = nullptr;
};

}  // namespace wm::test
