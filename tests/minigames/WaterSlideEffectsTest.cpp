// The water slide's scene pieces besides the racers: the scrolling pool surface, the follow
// camera, the ripples and their pooled effect, the tagged trigger and the level number.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/Pool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Time.h"
#include "minigames/arcade/waterslide/CameraController.h"
#include "minigames/arcade/waterslide/CollissionTrigger.h"
#include "minigames/arcade/waterslide/LevelController.h"
#include "minigames/arcade/waterslide/ParticleEffect.h"
#include "minigames/arcade/waterslide/RippleParticleEffect.h"
#include "minigames/arcade/waterslide/animatedwater.h"
#include "support/PrefsFixture.h"

namespace {

using namespace WaterSlide;
using wm::GameObject;

// Checks the water slide's scenery parts one at a time, each on a few objects built inside the
// test. Placement and materials come first, then the component and its fields, and then frames run
// so that it can take its starting values and move. The pooled effect and the tagged trigger are
// called directly and need no frames. The results are compared with positions and numbers worked
// out by hand.
class SlideEffects : public wm::test::PrefsFixture {};

TEST_F(SlideEffects, ThePoolSurfaceScrollsItsOwnTextureByStepTimeFromWhereItStood) {
    GameObject* pool = GameObject::Create("Surface");
    auto* mesh = pool->AddComponent<wm::MeshRenderer>();
    auto shared = std::make_shared<wm::Material>("water");
    mesh->SetSharedMaterial(shared);
    // Written through material(), which gives the renderer its own copy, and before the component
    // is added, so the scroll has to carry on from here and not from zero.
    mesh->material()->SetMainTextureOffset({0.5f, 0.25f});
    auto* water = pool->AddComponent<animatedwater>();
    water->speedX = 0.2f;
    water->speedY = 0.1f;
    Frames(60);  // one second of physics steps
    const glm::vec2 offset = mesh->material()->mainTextureOffset();
    // At 0.2 a second the tolerance of 0.02 is a tenth of a second of scrolling, enough for a
    // physics step more or less.
    EXPECT_NEAR(offset.x, 0.5f + 0.2f, 0.02f);
    EXPECT_NEAR(offset.y, 0.25f + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(offset.x, water->curX);
    EXPECT_EQ(shared->mainTextureOffset(), glm::vec2(0)) << "the shared material stays as it was";
}

TEST_F(SlideEffects, TheFollowCameraKeepsItsStartingOffsetAndNeverTurns) {
    GameObject* rider = GameObject::Create("Rider");
    rider->transform()->SetPosition({1, 2, 3});
    GameObject* eye = GameObject::Create("Eye");
    eye->transform()->SetPosition({1, 5, -1});
    eye->transform()->SetEulerAngles({20, 0, 0});
    eye->AddComponent<CameraController>()->target = rider;
    // The camera takes its offset in this first frame, (1, 5, -1) - (1, 2, 3) = (0, 3, -4); moving
    // the rider sooner would change it.
    Frames(1);
    rider->transform()->SetPosition({4, 0, 10});
    // The rider turns as well as moves. The offset must not turn with it: (4, 0, 10) + (0, 3, -4)
    // = (4, 3, 6), while a turned offset would put the camera at (0, 3, 10).
    rider->transform()->SetEulerAngles({0, 90, 0});
    Frames(1);
    const glm::vec3 at = eye->transform()->position();
    EXPECT_NEAR(at.x, 4, 1e-4f);
    EXPECT_NEAR(at.y, 3, 1e-4f);
    EXPECT_NEAR(at.z, 6, 1e-4f);
    EXPECT_NEAR(eye->transform()->eulerAngles().x, 20, 1e-3f);
}

TEST_F(SlideEffects, ARippleSitsAboveTheRiderItFollowsAndStaysPutWithoutOne) {
    GameObject* rider = GameObject::Create("Rider");
    rider->transform()->SetLocalPosition({2, 0, 1});
    rider->transform()->SetEulerAngles({0, 0, 90});  // on its side: its up is -x
    auto* ripple = GameObject::Create("Ripple")->AddComponent<RippleParticleEffect>();
    // A place unlike the rider's, so a ripple without a rider that moved anyway would be noticed.
    ripple->transform()->SetLocalPosition({7, 7, 7});
    Frames(1);
    EXPECT_NEAR(ripple->transform()->localPosition().x, 7, 1e-5f) << "no rider: it stays";
    ripple->SetCharacterTransform(rider->transform());
    Frames(1);
    const glm::vec3 at = ripple->transform()->localPosition();
    // The ripple sits 0.6 along the rider's own up direction. With up at -x that is 2 - 0.6 = 1.4
    // in x and no change in height; world up would have raised y instead.
    EXPECT_NEAR(at.x, 2 - 0.6f, 1e-4f);
    EXPECT_NEAR(at.y, 0, 1e-4f);
    EXPECT_NEAR(at.z, 1, 1e-4f);
}

TEST_F(SlideEffects, APooledEffectHidesWhenMadeAndGivenBackAndPlaysWithTheNextKeyWhenHandedOut) {
    GameObject* templ = GameObject::Create("Splash");
    templ->AddComponent<ParticleEffect>();
    GameObject* spray = GameObject::Create("Spray", templ->transform());
    spray->AddComponent<wm::ParticleSystem>();
    GameObject* spare = GameObject::Create("Spare", templ->transform());
    spare->AddComponent<wm::ParticleSystem>();
    // A hidden part in the template must be left out of the effect's list, which then holds the
    // spray alone.
    spare->SetActive(false);
    ObjectPool::Pool pool;
    // One copy is made ahead. The second request below comes while the first is still out, so the
    // pool has to supply another, and its key is one higher.
    pool.PopulatePool<ParticleEffect>(templ->GetComponent<ParticleEffect>(), 1, true);
    auto* first = pool.Instantiate<ParticleEffect>(templ->GetComponent<ParticleEffect>(), true);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_TRUE(first->Active());
    ASSERT_EQ(first->ParticleSystems().size(), 1u) << "only the parts that are shown";
    EXPECT_TRUE(first->ParticleSystems()[0]->isPlaying());
    auto* second = pool.Instantiate<ParticleEffect>(templ->GetComponent<ParticleEffect>(), true);
    EXPECT_EQ(second->Key(), first->Key() + 1);
    // Giving back through the pool hides the effect but keeps the object, so it can still be read
    // below.
    pool.Destroy(first, true);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->Active());
}

TEST_F(SlideEffects, TheTriggerTellsOnlyOfCollidersOfItsTag) {
    GameObject* gate = GameObject::Create("Gate");
    gate->AddComponent<wm::BoxCollider>()->SetIsTrigger(true);
    // The tag it looks for is left at its default, which the player's collider has to match.
    auto* trigger = gate->AddComponent<CollissionTrigger>();
    std::vector<wm::Collider*> told;
    trigger->collisionEnterEvent.AddListener([&](wm::Collider* c) { told.push_back(c); });
    GameObject* player = GameObject::Create("Float");
    player->SetTag("Player");
    auto* body = player->AddComponent<wm::SphereCollider>();
    GameObject* other = GameObject::Create("Rival");
    auto* rival = other->AddComponent<wm::SphereCollider>();
    // The untagged rival goes first, so a trigger that did not filter would hold two entries with
    // the wrong one in front.
    trigger->OnTriggerEnter(rival);
    trigger->OnTriggerEnter(body);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], body);
}

TEST_F(SlideEffects, TheLevelNumberIsReadWhenTheLevelsStart) {
    struct Case {
        bool saved;
        int value, read;
    } const cases[] = {{false, 0, 0}, {true, 3, 3}};
    for (const Case& c : cases) {
        // The instance and the level number are static, so each case starts from a reset runtime
        // and reopened preferences.
        wm::Runtime::ResetAll();
        Reopen();
        // Saved before the component exists, because the number is read once, when the levels
        // start.
        if (c.saved) wm::PlayerPrefs::SetInt("LevelNumber", c.value);
        auto* levels = GameObject::Create("Levels")->AddComponent<LevelController>();
        Frames(1);
        EXPECT_EQ(LevelController::instance.get(), levels);
        EXPECT_EQ(LevelController::currentLoadedLevel, c.read);
        wm::PlayerPrefs::DeleteAll();
    }
}

}  // namespace
