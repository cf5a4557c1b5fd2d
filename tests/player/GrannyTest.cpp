// The granny on a walkable floor, timed by the engine's frames: where each level start seats
// her and whether the television plays, her patrol's sit, stand-up and walk timings, the
// player bumping into her, and the faults of a patrol with one place and a twice-made TV.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <glm/geometric.hpp>

#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/physics/Collider.h"
#include "player/GrannyAI.h"
#include "player/GrannyAICollider.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;

// Each test gets the room loaded afresh and one frame run before its body begins. A test that
// needs other level globals at the start must reset the runtime, set them and call LoadRoom
// itself.
class Granny : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LoadRoom();
        Frames(1);
    }
    // Kept apart from SetUp so that a test can load the room a second time. It also renews the
    // granny pointer, which must not be used between a runtime reset and the next load.
    void LoadRoom() {
        wm::Application::SetPaths(".", WENDMOOR_SOURCE_DIR);
        const std::string file = std::string(WENDMOOR_TEST_DIR) + "/fixtures/granny_room.json";
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        wm::ObjectSerializer::Load(wm::ObjectSerializer::Parse(text.str(), file)["objects"],
                                   nullptr, wm::World::activeScene(), file);
        granny = GrannyAI::Instance();
    }
    bool Anim(const char* p) const { return granny->GetComponent<wm::Animator>()->GetBool(p); }
    // Seated at place n: her pose is its sitting point's (an agent that is on keeps her on the
    // mesh's surface, a few centimetres up).
    bool SeatedAt(int n) const {
        // Both positions are local, so the comparison holds only while she and her sitting points
        // have parents with the same frame.
        const glm::vec3 d = granny->transform()->localPosition() -
                            granny->sitting_points[n]->transform()->localPosition();
        return glm::length(glm::vec2(d.x, d.z)) < 1e-4f && std::abs(d.y) < 0.1f &&
               Anim("is_sit_idle");
    }
    // Counts a second as 60 frames, so 29.9 s is 1794 frames and 0.2 s is 12. Rounding instead of
    // truncating keeps a product just below a whole number from losing a frame.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    wm::GameObject* TV() const { return granny->TV_Obj.get(); }
    GrannyAI* granny = nullptr;
};

TEST_F(Granny, StartsSeatedAtAPlaceOrAtPlaceOneOnEveryThirdPosition) {
    EXPECT_TRUE(granny->is_auto_loop);
    EXPECT_TRUE(SeatedAt(GrannyAI::current_target));

    wm::Runtime::ResetAll();
    // Set after the reset and before the load, so that her start in the new room already sees
    // position 6, a multiple of three.
    VC::CURRENT_LEVEL_ID_OF_LP = 6;
    LoadRoom();
    Frames(1);
    EXPECT_EQ(GrannyAI::current_target, 1);
    EXPECT_TRUE(SeatedAt(1));
}

// The rows share one granny, so each also shows that a level start replaces what the row before it
// left. With no television wanted, state 0 gives place 1, because place 0 is the one that plays
// it.
TEST_F(Granny, EachLevelStartChoosesHerPlaceAndTheTelevision) {
    struct Case {
        const char* what;
        int position, level, state;
        bool noTv;
        int place;
        bool tvPlays;
    };
    const Case cases[] = {
        {"place 0 plays the television", 0, 2, 0, false, 0, true},
        {"another place hides it", 0, 2, 2, false, 2, false},
        {"past the last place wraps", 0, 2, 5, false, 1, false},
        {"level 11 on position 3 does not patrol", 3, 11, 0, false, 1, false},
        {"no television wanted", 1, 2, 0, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VC::CURRENT_LEVEL_ID_OF_LP = c.position;
        VC::current_level_id = c.level;
        // Switched on before each call, so that a hidden television is the call's own doing and
        // not left over from an earlier row.
        TV()->SetActive(true);
        granny->SelectStateAndTarget(c.state, c.noTv);
        EXPECT_EQ(granny->currentState, MoveState::IDLE);
        EXPECT_EQ(GrannyAI::current_target, c.place);
        EXPECT_TRUE(SeatedAt(c.place));
        EXPECT_EQ(TV()->activeSelf(), c.tvPlays);
        if (c.tvPlays) {
            ASSERT_NE(granny->videoPlayer, nullptr);
            EXPECT_TRUE(granny->videoPlayer->isLooping);
            // Looping can be read as soon as the call returns, but playing is checked only after
            // two frames.
            Frames(2);
            EXPECT_TRUE(granny->videoPlayer->isPlaying());
        }
        // A pending WalkAgain would get her up from a place where this level start means her to
        // stay.
        EXPECT_FALSE(granny->IsInvoking("WalkAgain"));
    }
}

TEST_F(Granny, TheTelevisionIsMadeOnceAndPlaysOneProgramme) {
    for (int level = 0; level < 3; ++level) {
        granny->SelectStateAndTarget(0, false);
        Frames(2);
    }
    // Three level starts at the television's place must reuse the one player; a second component
    // would mean that each start adds its own.
    EXPECT_EQ(TV()->GetComponents<wm::VideoPlayer>().size(), 1u);
    EXPECT_TRUE(granny->videoPlayer->isPlaying());
    EXPECT_TRUE(TV()->GetComponent<wm::Renderer>()->enabled());
    granny->StopVideo();
    EXPECT_FALSE(TV()->activeSelf());
}

TEST_F(Granny, PatrolSitsForThePlacesDurationStandsUpAndWalksASecondLater) {
    VC::CURRENT_LEVEL_ID_OF_LP = 3;
    VC::current_level_id = 4;
    TV()->SetActive(true);
    granny->SelectStateAndTarget(-1, false);
    EXPECT_EQ(granny->currentState, MoveState::PATROLLING);
    EXPECT_EQ(GrannyAI::current_target, 1);
    EXPECT_TRUE(TV()->activeSelf());  // untouched by a patrolling level start

    // This wait and the next one straddle the 30 s limit: 1794 frames leave her seated, and 12
    // more make 1806, just past frame 1800.
    Seconds(29.9f);
    EXPECT_TRUE(Anim("is_sit_idle"));
    Seconds(0.2f);  // 30 s, place 1's sit duration: up she gets
    EXPECT_FALSE(Anim("is_sit_idle"));
    EXPECT_FALSE(Anim("is_walking"));
    // The next place is chosen as she gets up, a second before she walks, so it can be read here
    // and compared with her destination later.
    const int next = GrannyAI::current_target;
    EXPECT_NE(next, 1);
    // She rose at about frame 1800, so the stand-up ends near 1860. These 48 frames reach 1854,
    // still standing, and the next 12 reach 1866, walking.
    Seconds(0.8f);
    EXPECT_FALSE(granny->is_walking);
    Seconds(0.2f);  // the 1 s stand-up is over
    EXPECT_TRUE(granny->is_walking);
    EXPECT_TRUE(Anim("is_walking"));
    EXPECT_TRUE(granny->agent->isActiveAndEnabled());
    EXPECT_EQ(GrannyAI::CURRENT_DESTINATION.get(), granny->paths[next].get());

    int arrivals = 0;
    // The callback counts into a local variable, so it may fire only while this test body runs. It
    // is set after the walk has begun and so counts this walk's arrival alone.
    granny->on_reach_destination = [&] { ++arrivals; };
    float walked = 0;
    // Steps of six frames notice the arrival less than 0.1 s late. The limit of 30 s turns a walk
    // that never ends into a failure instead of a hang.
    while (granny->is_walking && walked < 30) {
        Seconds(0.1f);
        walked += 0.1f;
    }
    ASSERT_FALSE(granny->is_walking) << "still walking after 30 s";
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(SeatedAt(next));
    EXPECT_FALSE(Anim("is_walking"));
    // The agent is on only for the walk; once seated, her pose comes from the sitting point.
    EXPECT_FALSE(granny->agent->enabled());

    // Seated at the new place for its own duration before the next walk.
    const float sit = granny->sit_durations_of_points[next];
    // The loop above may have used up almost 0.1 s of this sit, so the first check falls 0.2 to
    // 0.1 s before its end and the second 0.2 to 0.3 s after it.
    Seconds(sit - 0.2f);
    EXPECT_TRUE(Anim("is_sit_idle"));
    Seconds(0.4f);
    EXPECT_FALSE(Anim("is_sit_idle"));
    EXPECT_NE(GrannyAI::current_target, next);

    // A seated level start ends the patrol.
    VC::CURRENT_LEVEL_ID_OF_LP = 4;
    // This comes during her one-second stand-up, with a walk already due. The 60 s that follow
    // give any timer left from the patrol time to fire.
    granny->SelectStateAndTarget(2, false);
    Seconds(60);
    EXPECT_TRUE(SeatedAt(2));
    EXPECT_FALSE(granny->IsInvoking("WalkAgain"));
}

TEST_F(Granny, APatrolWithFewerThanTwoPlacesStaysSeated) {
    // One place comes before none because resize then only shrinks the list; growing it would add
    // empty entries.
    for (size_t places : {size_t{1}, size_t{0}}) {
        SCOPED_TRACE(places);
        granny->paths.resize(places);
        granny->SetState(MoveState::PATROLLING, 0);
        // Called directly instead of waiting out the sit. With no other place to go to, it must
        // return without scheduling the walk that normally follows the stand-up.
        granny->WalkAgain();
        EXPECT_FALSE(granny->IsInvoking("PlayGrannyWalk"));
        Seconds(45);
        EXPECT_FALSE(granny->is_walking);
        EXPECT_TRUE(Anim("is_sit_idle"));
    }
}

TEST_F(Granny, ThePlayerBumpingIntoHerWhileSeatedSendsHerElsewhere) {
    granny->SelectStateAndTarget(2, false);
    // The touch trigger is found by its position as her fourth child, so reordering her children
    // in the room's file breaks this test.
    wm::GameObject* touch = granny->transform()->GetChild(3)->gameObject();
    auto* trigger = touch->GetComponent<wm::Collider>();
    auto* contact = touch->GetComponent<GrannyAICollider>();
    wm::Collider* player = wm::GameObject::Find("FPS Player")->GetComponent<wm::Collider>();

    contact->OnTriggerEnter(granny->GetComponent<wm::Collider>());  // not the player: nothing
    EXPECT_TRUE(trigger->enabled());

    // The contact is reported by hand, so neither the player nor the physics has to move. The new
    // target and destination are set within the call.
    contact->OnTriggerEnter(player);
    EXPECT_FALSE(trigger->enabled());
    EXPECT_NE(GrannyAI::current_target, 2);
    EXPECT_EQ(GrannyAI::CURRENT_DESTINATION.get(), granny->paths[GrannyAI::current_target].get());
    // The trigger comes back by itself within 2.1 s, ready for another bump.
    Seconds(2.1f);
    EXPECT_TRUE(trigger->enabled());

    // While she walks the trigger only switches off, and stays off.
    granny->PlayGrannyWalkAnim(0, nullptr);
    // Read after the walk has started, so that the comparison below shows only what the second
    // bump does.
    const int walkingTo = GrannyAI::current_target;
    contact->OnTriggerEnter(player);
    EXPECT_FALSE(trigger->enabled());
    EXPECT_EQ(GrannyAI::current_target, walkingTo);
    // More than twice the wait that brought the trigger back before, so staying off means that no
    // return was scheduled.
    Seconds(5);
    EXPECT_FALSE(trigger->enabled());
}

}  // namespace
