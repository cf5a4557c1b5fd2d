// The night's baby, kid and room trigger: the baby's states with their turns and sounds, the
// kid's walk ending in the pose after its target (and the follow flag cleared at night start),
// and the trigger counting the player's entries.

#include <functional>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "chapters/night/KidPickup_NC.h"
#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_MomEnterTrigger.h"
#include "chapters/night/NightFixture.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"

namespace wm::test {
namespace {

using VC = VariableConstants;

// The name is what the tests compare to tell which sound is playing; the samples are one constant
// value.
std::shared_ptr<const AudioClip> Tone(const std::string& name) {
    return std::make_shared<AudioClip>(name, 100, std::vector<float>(6000, 0.1f));
}

glm::vec3 Euler(const Transform* t) { return t->localEulerAngles(); }

// Compares orientations and not angle triples, since -74 and 286 degrees are the same turn. A
// quaternion and its negative are also the same rotation, hence the absolute value. The dot
// product is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees, which
// still tells -82 from -87.769.
bool Near(const glm::vec3& a, const glm::vec3& b) {
    const glm::quat qa(glm::radians(a)), qb(glm::radians(b));
    return std::abs(glm::dot(qa, qb)) > 0.9999f;
}

// One baby with a real animator controller and its own audio source, so a test can read each state
// back as an animator flag, a rotation and a clip name.
class NightBabyStates : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        sounds = GameObject::Create("Sounds")->AddComponent<SoundManager_Main>();
        // Each clip is named after its index in the list, so "clip9" in a case means that entry 9
        // was played.
        for (int i = 0; i < 25; ++i) sounds->soundClips.push_back(Tone("clip" + std::to_string(i)));
        GameObject* o = GameObject::Create("Baby");
        animator = o->AddComponent<Animator>();
        animator->SetController(AnimatorController::Load("baby"));
        source = o->AddComponent<AudioSource>();
        // Keeps the source quiet until the baby plays something, so that an expected silence means
        // what it says.
        source->playOnAwake = false;
        baby = o->AddComponent<NC_Baby>();
        baby->babyAnimator = animator;
        Frames(1);
    }
    // A stopped source and a source without a clip both give the empty string, which the cases use
    // for silence.
    std::string Playing() const { return source->isPlaying() && source->clip ? source->clip->name() : ""; }
    SoundManager_Main* sounds = nullptr;
    Animator* animator = nullptr;
    AudioSource* source = nullptr;
    NC_Baby* baby = nullptr;
};

TEST_F(NightBabyStates, EachStateTurnsTheBabyAndPlaysItsSound) {
    struct Case {
        const char* what;
        // The first function brings the baby into an earlier state and the second is the step
        // under test; the expectations hold after both.
        std::function<void(NC_Baby&)> before, act;
        const char* parameter;
        bool value;
        glm::vec3 rotation;
        const char* sound;  // "" for silence
    };
    const auto none = [](NC_Baby&) {};
    // Two cases look at the flag of the state being left: sleep must clear isDrinkingMilk, and a
    // cry must clear isSleeping. In the laughing case the -82 is the pose from before the call,
    // since without the house the given rotation {10, 20, 30} is not applied.
    const Case cases[] = {
        {"crying", none, [](NC_Baby& b) { b.SetBabyCryAnim(true); }, "isCrying", true, {-74, 90, 0}, "clip9"},
        {"a cry ended", [](NC_Baby& b) { b.SetBabyCryAnim(true); }, [](NC_Baby& b) { b.SetBabyCryAnim(false); },
         "isCrying", false, {-82, 90, 0}, ""},
        {"a cry ended that never began", none, [](NC_Baby& b) { b.SetBabyCryAnim(false); }, "isCrying", false,
         {-82, 90, 0}, ""},
        {"asleep after drinking", [](NC_Baby& b) { b.SetBabyDrinkingMilkAnim(true); },
         [](NC_Baby& b) { b.SetBabySleepAnim(true); }, "isDrinkingMilk", false, {-82, 90, 0}, ""},
        {"a cry clears sleep", [](NC_Baby& b) { b.SetBabySleepAnim(true); },
         [](NC_Baby& b) { b.SetBabyCryAnim(true); }, "isSleeping", false, {-74, 90, 0}, "clip9"},
        {"drinking milk", none, [](NC_Baby& b) { b.SetBabyDrinkingMilkAnim(true); }, "isDrinkingMilk", true,
         {-87.769f, 90, 0}, "clip18"},
        {"a seated cry ended", [](NC_Baby& b) { b.SetBabySitCryAnim(true); },
         [](NC_Baby& b) { b.SetBabySitCryAnim(false); }, "isSitCrying", false, {-82, 90, 0}, ""},
        {"laughing without the house turns nothing", none,
         [](NC_Baby& b) { b.SetBabyLaughingAnim(true, {10, 20, 30}, 1); }, "isLaughing", true, {-82, 90, 0},
         "clip13"},
    };
    for (const Case& c : cases) {
        // All cases share one baby, so the flags of the case before are cleared first. Without
        // this, a case that expects false or silence would depend on its neighbour.
        baby->StopAllBabyAnims();
        c.before(*baby);
        c.act(*baby);
        EXPECT_EQ(animator->GetBool(c.parameter), c.value) << c.what;
        EXPECT_TRUE(Near(Euler(baby->transform()), c.rotation)) << c.what;
        EXPECT_EQ(Playing(), c.sound) << c.what;
    }
    EXPECT_FALSE(animator->GetBool("isSleeping")) << "the last case's states were cleared first";
}

TEST_F(NightBabyStates, TheBlanketIsChildZeroOfTheParentsSecondChild) {
    GameObject* cot = GameObject::Create("Cot");
    // The order of parenting sets the child indices: the baby becomes child 0 of the cot and the
    // holder child 1, with the blanket as child 0 of the holder. Parenting the holder first would
    // break the lookup under test.
    baby->transform()->SetParent(cot->transform());
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetParent(cot->transform());
    GameObject* blanket = GameObject::Create("Blanket");
    blanket->transform()->SetParent(holder->transform());
    blanket->SetActive(false);
    baby->ShowBabyBlanket(true);
    EXPECT_TRUE(blanket->activeSelf());
    baby->ShowBabyBlanket(false);
    EXPECT_FALSE(blanket->activeSelf());
}

// A kid on a flat floor walking to one target, with his start and arrival poses.
class NightKidWalk : public NightFixture {
protected:
    // The night scene with the kid, its first frames run.
    void Stage() {
        Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        Build(1, 1);
        // The box is 1 high and centred at -0.5, so its top lies at height 0, and it reaches 10
        // units from the origin on each side. It is marked for the nav mesh so that the agent has
        // ground to walk on.
        ObjectSerializer::Load(ObjectSerializer::Parse(R"([{"name": "Floor", "position": [0, -0.5, 0],
            "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}, {"type": "NavMeshStatic"}]}])",
                                                       "floor"),
                               nullptr, World::activeScene(), "floor");
        refs->fpsPlayer = GameObject::Create("FPS Player");
        // On the far side of the start from the target at (3, 0, 3), so a kid who follows the
        // player is led away from the place where he would arrive.
        refs->fpsPlayer->transform()->SetPosition({-4, 0, -4});
        GameObject* k = GameObject::Create("Kid");
        // Kept inactive while the agent, poses and targets are filled in, then activated at the
        // end, so that his start-up finds them complete.
        k->SetActive(false);
        k->transform()->SetPosition({0, 0.1f, 0});
        agent = k->AddComponent<NavMeshAgent>();
        agent->stoppingDistance = 0.2f;
        agent->SetEnabled(false);
        kid = k->AddComponent<KidPickup_NC>();
        // Pose 0 is the start and pose 1 the arrival, so the walk to target 0 ends in pose 1. The
        // pose is at height 0.1 and the target at 0, which tells one from the other at the end.
        for (const glm::vec3& at : {glm::vec3{0, 0.1f, 0}, glm::vec3{3, 0.1f, 3}}) {
            GameObject* pose = GameObject::Create("Pose");
            pose->transform()->SetLocalPosition(at);
            pose->transform()->SetLocalEulerAngles({0, 90, 0});
            kid->kid_positions.push_back(pose->transform());
        }
        GameObject* target = GameObject::Create("Target");
        target->transform()->SetPosition({3, 0, 3});
        kid->kid_nav_targets.push_back(target->transform());
        k->SetActive(true);
        Frames(2);
    }
    NavMeshAgent* agent = nullptr;
    KidPickup_NC* kid = nullptr;
};

TEST_F(NightKidWalk, TheKidEndsInThePoseAfterHisTargetAndRunsTheArrival) {
    Stage();
    int arrivals = 0;
    kid->PlayKidWalkAnim(0, [&] { ++arrivals; });
    // Ten seconds' worth of frames for a straight walk of about 4.2 units, from (0, 0) to (3, 3)
    // on the floor.
    Frames(10 * 60);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(KidPickup_NC::is_kid_walking);
    EXPECT_FALSE(agent->enabled());
    // The agent may stop up to 0.2 short of the target, so an exact match shows that the kid was
    // put into the arrival pose and did not merely walk there.
    EXPECT_EQ(kid->transform()->localPosition(), glm::vec3(3, 0.1f, 3));
}

TEST_F(NightKidWalk, AFollowAskedElsewhereIsClearedWhenTheNightStarts) {
    // Raised before the scene is built, because the clearing under test happens while the kid
    // starts up inside Stage.
    VC::IS_KID_FOLLOWING = true;
    Stage();
    EXPECT_FALSE(VC::IS_KID_FOLLOWING);
    int arrivals = 0;
    kid->PlayKidWalkAnim(0, [&] { ++arrivals; });
    Frames(10 * 60);
    EXPECT_EQ(arrivals, 1) << "the walk arrives instead of following the player";
}

TEST_F(NightKidWalk, WhileFollowingIsAskedTheKidNeverArrives) {
    Stage();
    // Raised after Stage, the reverse of the test above; set earlier, it would be cleared at
    // start-up and the kid would arrive.
    VC::IS_KID_FOLLOWING = true;
    int arrivals = 0;
    kid->PlayKidWalkAnim(0, [&] { ++arrivals; });
    Frames(10 * 60);
    EXPECT_EQ(arrivals, 0);
    EXPECT_TRUE(KidPickup_NC::is_kid_walking);
}

// A level object that records the trigger events it is sent.
class TriggerLevel : public MonoBehaviour {
    WM_COMPONENT(TriggerLevel, MonoBehaviour)
public:
    // Makes the handler known by name, so that the trigger's event can reach this level without
    // knowing its type.
    static void BindMethods(MethodTable& t) { t.Add("OnTriggerEnterEvent", &TriggerLevel::OnTriggerEnterEvent); }
    void OnTriggerEnterEvent(int id) { heard.push_back(id); }
    std::vector<int> heard;
};
WM_REGISTER_COMPONENT(TriggerLevel)

class NightTrigger : public NightFixture {};

TEST_F(NightTrigger, OnlyThePlayerCountsAndEachEntrySendsTheCountSoFar) {
    Build(1, 1);
    manager->InitLevel(0, false);
    auto* level = manager->current_level_obj->AddComponent<TriggerLevel>();
    auto* trigger = GameObject::Create("Door")->AddComponent<NC_MomEnterTrigger>();
    // No frame runs in this test, so Start is called by hand, once InitLevel has set the current
    // level and the recorder is on it.
    trigger->Start();
    GameObject* player = GameObject::Create("FPS Player");
    // Shares the player's name as a prefix, so a match on the beginning of the name would count it
    // wrongly.
    GameObject* other = GameObject::Create("FPS Player (1)");
    auto* playerBody = player->AddComponent<BoxCollider>();
    auto* otherBody = other->AddComponent<BoxCollider>();
    for (Collider* entering : {static_cast<Collider*>(playerBody), static_cast<Collider*>(otherBody),
                               static_cast<Collider*>(playerBody)})
        trigger->OnTriggerEnter(entering);
    // The count is sent before it goes up, so the player's two entries give 0 and 1. Had the other
    // body counted, the last entry would have sent 2.
    EXPECT_EQ(level->heard, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace wm::test
