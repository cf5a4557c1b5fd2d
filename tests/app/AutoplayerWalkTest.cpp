// The autoplayer walking a capsule through physics in the player's fixture room: a pillar
// it meets head-on, which the navigation mesh does not know, holds it until it steps aside.

#include <gtest/gtest.h>


#include "app/Autoplayer.h"
#include "core/VariableConstants.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/prefs/PlayerPrefs.h"
#include "frontend/LevelCompleteManager.h"
#include "player/FPSPlayer.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/IPickable.h"
#include "support/FixtureScene.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

// The level's only target: its use ends the level and pays, as a level does.
class LastTarget : public MonoBehaviour, public IPickable {
    WM_COMPONENT(LastTarget, MonoBehaviour)
public:
    void PickUpItem() override {
        ++uses;
        GetComponent<GlowingMaterial_Setting>()->Remove_Glowing();
        PlayerPrefs::SetInt(VariableConstants::PLAYER_COINS, PlayerPrefs::GetInt(VariableConstants::PLAYER_COINS) + 40);
        World::FindByPath("LevelComplete")->SetActive(true);
    }
    int uses = 0;
};
WM_REGISTER_COMPONENT(LastTarget)

class BotRoomOnFoot : public PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        LoadFixtureScene("scenes/bot_room.json");
        GameObject* body = World::FindByPath("FPS Main/Player");
        auto* capsule = body->AddComponent<CapsuleCollider>();
        capsule->SetIsTrigger(true);
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = {0, 0.9f, 0};
        body->AddComponent<CharacterController>();
        target = GameObject::Find("BoxA")->AddComponent<LastTarget>();
        // Square across the straight way from the start to the box, a metre out.
        const glm::vec3 way = glm::normalize(glm::vec3(1.5f, 0, 2));
        GameObject* pillar = GameObject::Create("Pillar");
        pillar->transform()->SetPosition(way * 1.0f + glm::vec3(0, 1, 0));
        pillar->transform()->SetEulerAngles({0, glm::degrees(std::atan2(way.x, way.z)), 0});
        pillar->AddComponent<BoxCollider>()->size = {1.2f, 2, 0.3f};
        Frames(1);
        player = World::FindObjectOfType<FPSPlayer>();
        target->GetComponent<GlowingMaterial_Setting>()->Add_Glowing();
    }

    LastTarget* target = nullptr;
    FPSPlayer* player = nullptr;
};

TEST_F(BotRoomOnFoot, APillarMetHeadOnIsSteppedAroundAndTheTargetUsed) {
    Autoplayer bot(1, 60);
    Autoplayer::State state = bot.Step();
    for (int i = 0; i < 60 * 60 && state == Autoplayer::State::Playing; ++i) {
        Frames(1);
        state = bot.Step();
    }
    ASSERT_EQ(state, Autoplayer::State::Completed) << bot.error();
    EXPECT_EQ(target->uses, 1);
    EXPECT_NEAR(player->transform()->position().y, 0, 0.03f) << "on the floor";
}

}  // namespace
}  // namespace wm::test
