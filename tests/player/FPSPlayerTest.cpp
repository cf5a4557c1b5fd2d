// The first-person player in its fixture room: the tap rules, the run gate, the time-scale
// keeper, the reach, the start-up settings and the hit reports to the house controller.

#include <string>
#include <vector>

#include "PlayerRoom.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace wm::test {
namespace {

using Player = PlayerRoom;

// One step of a person's hands: aim, press, release, tap (press and release in one go),
// wait frames, or an animation event lifting the use block.
struct Step {
    // Down, Up and TapUse each run one frame of their own. Aim and Unblock run none, so they take
    // effect in the frames of the step that follows.
    enum Kind { Aim, Down, Up, TapUse, Wait, Unblock } kind;
    float value = 0;  // yaw for Aim, frames for Wait
};

struct TapCase {
    const char* name;
    std::vector<Step> steps;
    int boxPicks;
};

// Each row is a script of steps with the picks it must leave on the box. Frames last 1/60 s and
// the pressing step adds one: Down with Wait 18 holds for 19 frames, about 0.32 s, and fires,
// while Down with Wait 24 holds for 25 frames, about 0.42 s, and does not.
TEST_F(Player, TapRules) {
    // This is a marker and not an angle: the Aim step compares against it and pitches the view up
    // by 80 instead of turning.
    const float kSky = 1000;  // an Aim value that looks up at nothing
    const std::vector<TapCase> cases = {
        {"a quick tap fires once", {{Step::Wait, 2}, {Step::TapUse}, {Step::Wait, 5}}, 1},
        {"a press of 0.3 s fires", {{Step::Wait, 2}, {Step::Down}, {Step::Wait, 18}, {Step::Up}, {Step::Wait, 5}}, 1},
        {"a second tap within 0.6 s does nothing",
         {{Step::Wait, 2}, {Step::TapUse}, {Step::Wait, 10}, {Step::TapUse}, {Step::Wait, 5}}, 1},
        {"the block lifts only when more than 0.6 s of frames have summed",
         {{Step::Wait, 2}, {Step::TapUse}, {Step::Wait, 30}, {Step::TapUse}, {Step::Wait, 5}}, 1},
        {"a tap after the block has ended fires again",
         {{Step::Wait, 2}, {Step::TapUse}, {Step::Wait, 45}, {Step::TapUse}, {Step::Wait, 5}}, 2},
        {"EnablebtnUse lifts the block at once",
         {{Step::Wait, 2}, {Step::TapUse}, {Step::Wait, 10}, {Step::Unblock}, {Step::TapUse}, {Step::Wait, 5}}, 2},
        {"a press held for 0.4 s never fires", {{Step::Wait, 2}, {Step::Down}, {Step::Wait, 24}, {Step::Up}, {Step::Wait, 10}}, 0},
        {"a press begun on another object never fires",
         {{Step::Aim, -90}, {Step::Wait, 2}, {Step::Down}, {Step::Wait, 1}, {Step::Aim, 0}, {Step::Wait, 1}, {Step::Up}, {Step::Wait, 5}}, 0},
        {"a press begun on nothing never fires",
         {{Step::Aim, kSky}, {Step::Wait, 2}, {Step::Down}, {Step::Wait, 1}, {Step::Aim, 0}, {Step::Wait, 1}, {Step::Up}, {Step::Wait, 5}}, 0},
        {"a glance at a plain object during the press spoils it",
         {{Step::Wait, 2}, {Step::Down}, {Step::Aim, 90}, {Step::Wait, 2}, {Step::Aim, 0}, {Step::Wait, 1}, {Step::Up}, {Step::Wait, 5}}, 0},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new room, so that pick counts, the use block and press times left by
        // the case before cannot decide its result. The reset comes first because SetUp builds the
        // room again.
        Runtime::ResetAll();
        SetUp();
        Face(0);
        for (const Step& s : c.steps) {
            switch (s.kind) {
                case Step::Aim: s.value == kSky ? Face(0, 80) : Face(s.value); break;
                case Step::Down: Press(); Frames(1); break;
                case Step::Up: Release(); Frames(1); break;
                case Step::TapUse: Tap(); Frames(1); break;
                case Step::Wait: Frames(static_cast<int>(s.value)); break;
                // Called by name, the way an animation event would reach it.
                case Step::Unblock: player->CallByName("EnablebtnUse"); break;
            }
        }
        EXPECT_EQ(Picks("Box"), c.boxPicks);
        // In no case may a tap reach the other box.
        EXPECT_EQ(Picks("Box2"), 0);
    }
}

// A tap takes three frames from press to pick: one sees the button held, one sees the release, and
// the next one fires. The use block and the sprint cancel are already set when the pick has been
// made.
TEST_F(Player, TapFiresInTheFrameAfterTheReleaseIsSeen) {
    Face(0);
    Frames(2);
    Tap();
    Frames(1);  // held
    Frames(1);  // the release is seen
    EXPECT_EQ(Picks("Box"), 0);
    Frames(1);
    EXPECT_EQ(Picks("Box"), 1);
    EXPECT_TRUE(player->useButtonBlokcer);
    EXPECT_TRUE(walker->cancelSprint);
}

// A normal press waits for its release, but one that begins within 0.4 s of the last release on
// the same object fires at once. Here about 8 frames, 0.13 s, lie between the two.
TEST_F(Player, PressBegunSoonAfterAReleaseOnTheSameObjectFiresInItsFirstFrame) {
    Face(0);
    Frames(2);
    Tap();
    Frames(3);
    ASSERT_EQ(Picks("Box"), 1);
    // The first pick has raised the use block, which would otherwise swallow the second press for
    // 0.6 s.
    player->CallByName("EnablebtnUse");
    Frames(5);  // well within 0.4 s of the release
    Press();
    Frames(1);
    EXPECT_EQ(Picks("Box"), 2) << "fired while still held";
    // Holding on for another half second and then letting go must not count as a second tap.
    Frames(30);
    Release();
    Frames(3);
    EXPECT_EQ(Picks("Box"), 2) << "one press fires at most once";
}

// The order shows in whether the count is odd or even. Each frame adds two hits, the direct call
// and then the event, so a pick that reads an odd number ran between them. From a count of 4, for
// example, the pick in the third frame reads 9 and the frame ends at 10.
TEST_F(Player, HouseHearsTheHitBeforeTheUseAndAgainAfterIt) {
    auto* house = ReferenceManager::Instance();
    ASSERT_NE(house, nullptr);
    Face(0);
    Frames(2);
    const int before = house->itemHits;
    EXPECT_EQ(before % 2, 0) << "twice a frame: the direct call and the event";
    Tap();
    Frames(3);
    const int atPick = Pickable("Box")->houseHitsAtPick;
    EXPECT_EQ(atPick % 2, 1) << "the direct call came first";
    EXPECT_EQ(house->itemHits, atPick + 1) << "the event came after the use; the use fired in the last frame run";
    EXPECT_EQ(house->lastItemHit.get(), GameObject::Find("Box")->GetComponent<Collider>());
}

// Yaw 0 looks at the usable box and yaw 90 at a plain object, so one turn checks that everything
// the first hit switched on is switched off or set back.
TEST_F(Player, UsableHitShowsTheButtonsAndThePickupLookAndOtherHitsHideThem) {
    auto* crosshair = Obj("Canvas/Crosshair")->GetComponent<Image>();
    Face(0);
    Frames(1);
    EXPECT_TRUE(Obj("Canvas/UseButton")->activeSelf());
    EXPECT_TRUE(Obj("Canvas/UseCenter")->activeSelf());
    EXPECT_TRUE(player->crosshairTextureState);
    EXPECT_EQ(crosshair->sprite, "hand");
    EXPECT_FLOAT_EQ(crosshair->color.a, 0.95f);
    Face(90);
    Frames(1);
    EXPECT_FALSE(Obj("Canvas/UseButton")->activeSelf());
    EXPECT_FALSE(player->crosshairTextureState);
    EXPECT_EQ(crosshair->sprite, "aim");
    EXPECT_FLOAT_EQ(crosshair->color.a, 0.8f) << "the normal look keeps the crosshair's own alpha";
}

// The camera hangs under the player: moving the player moves where the ray starts from.
TEST_F(Player, TheRayStartsWhereTheCameraIsAfterWhatHoldsItMoved) {
    Face(0);
    Frames(1);
    ASSERT_NE(player->hit.collider, nullptr);
    const float before = player->hit.distance;
    Transform* root = player->transform();
    // Only the player is moved, 0.5 away from the box along z, so the hit distance grows by 0.5
    // only if the ray reads the camera's world position anew.
    root->SetPosition(root->position() - glm::vec3(0, 0, 0.5f));
    Frames(1);
    ASSERT_NE(player->hit.collider, nullptr);
    EXPECT_NEAR(player->hit.distance, before + 0.5f, 0.01f);
}

// Likewise its aim: turning what holds the camera turns the ray with it.
TEST_F(Player, TheRayLooksWhereTheCameraLooksAfterWhatHoldsItTurned) {
    Face(0);
    Frames(1);
    ASSERT_NE(player->hit.collider, nullptr);
    EXPECT_EQ(player->hit.collider->gameObject()->name(), "Box");
    Transform* holder = player->mainCamTransform->parent();
    ASSERT_NE(holder, nullptr);
    // The turn is put on the parent and the camera's own rotation stays as it was, so a ray built
    // from the local rotation would still hit the box.
    holder->Rotate({0, 90, 0}, true);
    Frames(1);
    ASSERT_NE(player->hit.collider, nullptr);
    EXPECT_EQ(player->hit.collider->gameObject()->name(), "Crate");
}

TEST_F(Player, NoRayWhileRunningNorFor0_4SecondsAfterTheSprintStops) {
    // With a sprint speed of 0 the walker counts as running but stays in place, so the box remains
    // in reach and only the run gate can stop the ray.
    walker->sprintSpeed = 0;
    Face(0);
    Frames(1);
    ASSERT_TRUE(player->crosshairTextureState);
    Input::FeedButton("Sprint", true);
    Input::FeedJoystick({0, 1});
    Frames(1);
    EXPECT_TRUE(walker->running());
    EXPECT_FALSE(player->crosshairTextureState);
    EXPECT_FALSE(Obj("Canvas/UseButton")->activeSelf()) << "the pick-up look was on: both indicators go";
    Tap();
    Frames(5);
    EXPECT_EQ(Picks("Box"), 0) << "no use while running";

    Input::FeedButton("Sprint", false);
    Input::FeedJoystick({0, 0});
    Frames(1);
    ASSERT_FALSE(walker->running());
    const float stopped = walker->sprintStopTime;
    // 20 frames are about 0.33 s, still inside the 0.4 s wait.
    Frames(20);
    EXPECT_FALSE(player->crosshairTextureState) << "still within 0.4 s of the sprint stop";
    while (Time::time() <= stopped + 0.4f) Frames(1);
    // One more frame, which begins after the wait has passed, gives the ray its chance to be cast.
    Frames(1);
    EXPECT_TRUE(player->crosshairTextureState);
    Tap();
    Frames(3);
    EXPECT_EQ(Picks("Box"), 1);
}

// The cancel lasts as long as the sprint button is held. The joystick stays pushed forward
// throughout, so the button alone decides when running is possible again.
TEST_F(Player, UseCancelsTheSprintUntilTheButtonIsReleased) {
    walker->sprintSpeed = 0;
    Face(0);
    Frames(1);
    Tap();
    Frames(3);
    ASSERT_EQ(Picks("Box"), 1);
    Input::FeedButton("Sprint", true);
    Input::FeedJoystick({0, 1});
    Frames(2);
    EXPECT_FALSE(walker->running()) << "the use cancelled the sprint";
    Input::FeedButton("Sprint", false);
    // The release needs a frame of its own: without it the walker would never see the button up
    // and the cancel would stay.
    Frames(1);
    Input::FeedButton("Sprint", true);
    Frames(1);
    EXPECT_TRUE(walker->running());
}

// Each frame adds 3 * scale / 60, which is 5 percent of the current scale: 0.5 becomes 0.525 and
// then 0.55125. From 0.95 on it goes straight to 1, and so does a scale above 1, while 0 has to
// stay or a paused game would start again by itself.
TEST_F(Player, TimeScaleKeeper) {
    struct Case {
        float start;
        int frames;
        float expected;
    };
    const float dt = 1.0f / 60;
    const Case cases[] = {
        {0.5f, 1, 0.5f + 3 * 0.5f * dt},  // climbs at 3 per second of scaled time
        {0.5f, 2, 0.5f + 3 * 0.5f * dt + 3 * (0.5f + 3 * 0.5f * dt) * dt},
        {0.5f, 30, 1},  // and lands on 1 without passing it
        {0.94f, 1, 0.94f + 3 * 0.94f * dt},
        {0.95f, 1, 1},  // close enough snaps
        {3, 1, 1},  // faster snaps back at once
        {0, 10, 0},  // a pause is left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.start) + " over " + std::to_string(c.frames) + " frames");
        Time::SetTimeScale(c.start);
        Frames(c.frames);
        EXPECT_NEAR(Time::timeScale(), c.expected, 1e-5);
    }
}

// The keeper lifts the scale to 0.525 within this same frame, yet step and pitch are expected at
// 0.5: they take the scale the frame began with.
TEST_F(Player, PhysicsStepAndSoundPitchFollowTheTimeScale) {
    const float step = player->initialFixedTime;
    Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), step * 0.5f);
    EXPECT_FLOAT_EQ(player->otherfx->pitch, 0.5f);
    EXPECT_FLOAT_EQ(player->hitmarkfx->pitch, 0.5f);
    EXPECT_EQ(player->otherfx->spatialBlend, 0);
}

TEST_F(Player, KeeperStaysOffWhenNotAllowedOrRestarting) {
    // One flag drives both fields so that each pass has a single reason for the keeper to stay
    // off: first it is not allowed, then it is allowed but restarting.
    for (bool allow : {false, true}) {
        player->allowBulletTime = allow;
        player->restarting = allow;
        Time::SetTimeScale(0.5f);
        Frames(3);
        EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f) << (allow ? "restarting" : "not allowed");
    }
}

TEST_F(Player, ReachFollowsReachDistancePlusTheHeightModifier) {
    struct Case {
        float reachDistance, heightMod;
        bool hits;  // the far box's face is 2.5 m from the eye
    };
    // The sum decides: 2.1 + 0.3 = 2.4 falls short of the face at 2.5, while 2.1 + 0.5 and 2.4 +
    // 0.2 both give 2.6 and reach it.
    const Case cases[] = {{2.1f, 0, false}, {2.6f, 0, true}, {2.1f, 0.5f, true}, {2.1f, 0.3f, false}, {2.4f, 0.2f, true}};
    Face(180);
    for (const Case& c : cases) {
        SCOPED_TRACE("reach " + std::to_string(c.reachDistance) + " + " + std::to_string(c.heightMod));
        player->reachDistance = c.reachDistance;
        walker->playerHeightMod = c.heightMod;
        Frames(1);
        EXPECT_EQ(player->hit.collider != nullptr, c.hits);
        EXPECT_EQ(player->crosshairTextureState, c.hits);
    }
}

TEST_F(Player, CrosshairAndHitmarkerAreAnchoredBackAtTheCentreAndTheirRectFollowsTheScreen) {
    auto* crosshair = Obj("Canvas/Crosshair")->AddComponent<RectTransform>();
    auto* hitmarker = Obj("Canvas/Hitmarker")->AddComponent<RectTransform>();
    // Each rect gets a different anchor moved off the centre, so restoring only the minimum or
    // only the maximum would not pass.
    crosshair->SetAnchorMin({0, 0});
    hitmarker->SetAnchorMax({1, 1});
    Frames(1);
    for (RectTransform* rect : {crosshair, hitmarker}) {
        EXPECT_EQ(rect->anchorMin(), glm::vec2(0.5f));
        EXPECT_EQ(rect->anchorMax(), glm::vec2(0.5f));
    }
    // The anchors already stand: a new screen size still moves the rect with it.
    Screen::SetSize(800, 600);
    Frames(1);
    // The centre of an 800 by 600 screen is (400, 300), so a rect kept from the earlier size would
    // miss it.
    const Rect r = crosshair->screenRect();
    EXPECT_FLOAT_EQ(r.x + r.width / 2, 400);
    EXPECT_FLOAT_EQ(r.y + r.height / 2, 300);
}

TEST_F(Player, SevenLayerPairsNeverCollide) {
    const int ignored[][2] = {{11, 12}, {12, 12}, {8, 2}, {8, 13}, {8, 12}, {8, 11}, {8, 10}};
    for (const auto& p : ignored) {
        // Both orders are asked, since ignoring a pair has to hold whichever of the two layers is
        // named first.
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(p[0], p[1])) << p[0] << "/" << p[1];
        EXPECT_TRUE(Physics::GetIgnoreLayerCollision(p[1], p[0])) << p[1] << "/" << p[0];
    }
    // These pairs reuse the layers from the list above, which catches a rule that ignores a whole
    // layer instead of one pair.
    const int colliding[][2] = {{8, 8}, {11, 11}, {13, 13}, {0, 8}, {2, 12}, {10, 12}, {0, 0}};
    for (const auto& p : colliding) EXPECT_FALSE(Physics::GetIgnoreLayerCollision(p[0], p[1])) << p[0] << "/" << p[1];
}

TEST_F(Player, StartUnwrapsTheRigShowsTheCanvasAndFadesIn) {
    // The player has to leave the prefab root before that root is destroyed, or it would be
    // destroyed along with it.
    EXPECT_EQ(player->transform()->parent(), nullptr);
    Frames(1);
    EXPECT_EQ(GameObject::Find("FPS Main"), nullptr) << "the prefab root is destroyed";
    EXPECT_TRUE(GameObject::Find("Canvas")->activeSelf());
    EXPECT_FLOAT_EQ(Obj("Player/Pivot/Main Camera/HandsCamera")->GetComponent<Camera>()->nearClipPlane, 0.16f);
    auto* fade = Obj("Canvas/Fade");
    const float early = fade->GetComponent<Image>()->color.a;
    EXPECT_GT(early, 0.9f);
    EXPECT_LT(early, 1);
    // Together with the frame above this makes 91 frames, just over the 1.5 s of the fade.
    Frames(90);
    EXPECT_FALSE(fade->activeSelf()) << "clear and hidden after 1.5 s";
    EXPECT_FALSE(Obj("Canvas/Hitmarker")->activeSelf());
}

TEST_F(Player, UsableObjectWithoutPickableStillConsumesTheTapAndBlocks) {
    // Only the component goes. The box itself stays in front of the camera, so the ray still finds
    // it and the tap is spent with nothing to pick.
    World::DestroyImmediate(Pickable("Box"));
    Face(0);
    Frames(2);
    Tap();
    Frames(3);
    EXPECT_TRUE(player->useButtonBlokcer);
    EXPECT_EQ(player->usePressTime, -8);
}

// At yaw 90 forward is +x, so 60 frames, one second, of a full push should cover walkSpeed along x
// and nothing along z.
TEST_F(Player, WalkerMovesAlongTheLookHeading) {
    Face(90);
    Input::FeedJoystick({0, 1});
    Frames(60);
    const glm::vec3 p = player->transform()->position();
    EXPECT_NEAR(p.x, walker->walkSpeed, 0.1f);
    EXPECT_NEAR(p.z, 0, 1e-3);
    EXPECT_NEAR(walker->currentSpeed, walker->walkSpeed, 1e-4);
}

TEST_F(Player, LookDragsTurnWithinThePitchLimits) {
    Input::FeedLook({100, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(look->rotationX, 100 * look->sensitivity);
    // A drag far beyond the limit has to end exactly at maximumY. The forward vector is checked as
    // well because a flipped sign would still reach the limit but look down.
    Input::FeedLook({0, 10000});
    Frames(1);
    EXPECT_FLOAT_EQ(look->rotationY, look->maximumY);
    const glm::vec3 f = Camera::main()->transform()->forward();
    EXPECT_GT(f.y, 0.9f) << "pitching up looks up";
}

}  // namespace
}  // namespace wm::test
