// The vacuum chore on a small set: a cleaner on a floor with its mouth, dirt pieces, the
// floating stick on a canvas, and the night canvas manager's bar and hand hint.

#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/C_02_L_15_FloorCleaning.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "chapters/night/chores/Dirt_To_Vaccum.h"
#include "chapters/night/chores/FloatingJoystickHint.h"
#include "chapters/night/chores/Vaccum_Cleaner.h"
#include "core/VariableConstants.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "support/UiFixture.h"

namespace wm::test {
namespace {

using VC = VariableConstants;

// Builds the vacuum chore in code around a stick made from a UI description, and drives it mostly
// by pressing that stick. The first press frees the cleaner and turns on its trigger mouth; a dirt
// piece that meets the mouth is moved under it, shrinks and is destroyed, the cleaner turns the
// share caught into the bar's percentage, and a full bar ends the chore. The fixture's Start must
// come before a press, as it opens the level the press acts on. Where exact numbers matter, tests
// call the cleaner's and the pieces' methods directly.
class Vacuum : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The stick's rect is 1000 by 500 with a radius of 100, so a press at (500, 250) followed
        // by a move to (600, 250) is a push of one full radius to the right.
        UiFixture::Build(R"([{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
          {"name": "Stick", "components": [
             {"type": "RectTransform", "fields": {"sizeDelta": [1000, 500]}}, {"type": "Image"},
             {"type": "OnScreenJoystick", "fields": {"radius": 100, "drivesInput": false}},
             {"type": "FloatingJoystickHint"}]}]}])");
        ui = GameObject::Create("ui")->AddComponent<NC_UIManager>();
        ui->cleaning_tutorial_Image = GameObject::Create("hint");
        ui->cleaningProgressHandler = GameObject::Create("bar");
        bar = ui->cleaningProgressHandler->AddComponent<Cleaning_Progress_Handler>();
        // Without a run time the bar fills quickly enough for the last test to see the chore end
        // within three frames.
        bar->TimeToComplete = 0;
        auto* refs = GameObject::Create("refs")->AddComponent<NC_ReferenceManager>();
        refs->Floating_JoyStick = At("Canvas/Stick");
        floor = GameObject::Create("floor");
        // Lowered by half its thickness of 0.1, the floor has its top at y 0. The cleaner's box,
        // 0.3 high and centred at 0.2, ends 0.05 above it and does not rub.
        floor->transform()->SetPosition({0, -0.05f, 0});
        floor->transform()->SetLocalScale({20, 0.1f, 20});
        floor->AddComponent<BoxCollider>();
        body = GameObject::Create("cleaner");
        body->transform()->SetPosition({0, 0.2f, 0});
        body->AddComponent<BoxCollider>()->size = {0.6f, 0.3f, 0.4f};
        auto* rigid = body->AddComponent<Rigidbody>();
        rigid->useGravity = false;
        // With gravity off as well, the body can only slide in the XZ plane and turn about y.
        rigid->constraints = FreezeRotationX | FreezeRotationZ | FreezePositionY;
        mouth = GameObject::Create("mouth");
        // Pieces recognise the mouth by this tag; a collider without it is ignored.
        mouth->SetTag("VaccumCleaner");
        mouth->transform()->SetParent(body->transform(), false);
        mouth->transform()->SetLocalPosition({0.4f, 0, 0});
        mouth->AddComponent<BoxCollider>()->SetIsTrigger(true);
        dirt = GameObject::Create("dirt");
        cleaner = body->AddComponent<Vaccum_Cleaner>();
        cleaner->Vaccum_Cleaner_Obj = rigid;
        cleaner->Dirt_Parent = dirt;
        cleaner->_Joustick = Get<OnScreenJoystick>("Canvas/Stick");
        cleaner->Tap_Speed = 100;
        cleaner->Slow_DownSpeed = 0;
        cleaner->rotationSpeed = 5;
        chore = GameObject::Create("chore")->AddComponent<C_02_L_15_FloorCleaning>();
        chore->_Vaccum_Cleaner = cleaner;
        chore->Vaccum_Suction_Collider = mouth;
        chore->_UI_Handler = ui;
    }
    // Pieces hang under the dirt object, whose child count the tests read as the dirt still lying
    // about. The collider is a trigger, so the cleaner can pass through a piece.
    GameObject* Piece(glm::vec3 at) {
        GameObject* piece = GameObject::Create("piece");
        piece->transform()->SetParent(dirt->transform(), false);
        piece->transform()->SetPosition(at);
        piece->transform()->SetLocalScale(glm::vec3(0.15f));
        piece->AddComponent<BoxCollider>()->SetIsTrigger(true);
        piece->AddComponent<Dirt_To_Vaccum>();
        return piece;
    }
    void Start(std::function<void()> done = [] {}) {
        // One frame lets the new components start before the level is opened on them.
        Frames(1);
        chore->Step_00_InitializeLevel(std::move(done));
    }
    Rigidbody* Rigid() const { return body->GetComponent<Rigidbody>(); }

    NC_UIManager* ui = nullptr;
    Cleaning_Progress_Handler* bar = nullptr;
    GameObject *floor = nullptr, *body = nullptr, *mouth = nullptr, *dirt = nullptr;
    Vaccum_Cleaner* cleaner = nullptr;
    C_02_L_15_FloorCleaning* chore = nullptr;
};

TEST_F(Vacuum, TheCleanerIsFrozenAndItsMouthOffUntilTheFirstTouch) {
    // A Ref reads as null once its object is destroyed, which a raw pointer could not show. The
    // place is the body's (0, 0.2, 0) plus the mouth's offset of 0.4 in x.
    Ref<GameObject> near = Piece({0.4f, 0.2f, 0});  // under the mouth from the start
    Start();
    EXPECT_TRUE(Rigid()->isKinematic);
    EXPECT_FALSE(mouth->GetComponent<Collider>()->enabled());
    Frames(30);
    EXPECT_EQ(near->GetComponent<Dirt_To_Vaccum>()->Target, nullptr) << "a mouth that is off catches nothing";
    Down({500, 250});
    EXPECT_FALSE(Rigid()->isKinematic);
    EXPECT_TRUE(mouth->GetComponent<Collider>()->enabled());
    EXPECT_TRUE(VC::Is_Cleaning);
    EXPECT_EQ(Get<FloatingJoystickHint>("Canvas/Stick")->JoyStick_Touched_Event.listenerCount(), 0)
        << "the first touch's listener goes once it has run";
    // The piece lay inside the mouth before the collider came on, so no movement brings it in:
    // switching the collider on has to start the overlap by itself.
    Frames(60);
    EXPECT_EQ(near, nullptr) << "caught and gone";
    EXPECT_FLOAT_EQ(bar->Current_Value, 100);
}

TEST_F(Vacuum, PushedItHeadsWhereTheStickPointsReleasedItSlowsAndKeepsItsHeading) {
    Start();
    Down({500, 250});
    MoveTo({600, 250});  // full right: the world's +x seen from a camera looking along +z
    Frames(60);
    const glm::vec3 pushedAt = body->transform()->position();
    EXPECT_GT(pushedAt.x, 0.5f);
    EXPECT_NEAR(pushedAt.z, 0, 0.05f);
    EXPECT_NEAR(cleaner->Current_Speed, cleaner->Tap_Speed, 20);
    const glm::quat heading = body->transform()->rotation();
    Up({600, 250});
    Frames(10);
    // Kept for a second comparison two seconds later, which shows that the speed goes on falling
    // and did not just drop once.
    const float slowing = cleaner->Current_Speed;
    EXPECT_LT(slowing, cleaner->Tap_Speed);
    EXPECT_GT(body->transform()->position().x, pushedAt.x) << "it coasts on as it slows";
    Frames(120);
    EXPECT_LT(cleaner->Current_Speed, slowing);
    // A quaternion and its negative are the same turn, hence the absolute value; 1 means no
    // difference.
    EXPECT_NEAR(std::abs(glm::dot(body->transform()->rotation(), heading)), 1, 1e-4) << "the heading is kept";
}

TEST_F(Vacuum, TheChoreEndsOnlyAboveNinetyFivePercentAndTheRestOfTheDirtVanishes) {
    struct Case {
        int pieces, caught;
        float shown;
        int left;  // pieces still lying about afterwards
    } cases[] = {{20, 19, 95, 1}, {20, 20, 100, 0}, {40, 39, 100, 0}, {40, 38, 95, 2}, {0, 0, 100, 0}};
    for (const Case c : cases) {
        std::vector<Ref<GameObject>> pieces;
        // The row starts at x 5, z 5, far from the mouth, so no piece is caught by contact.
        for (int i = 0; i < c.pieces; ++i) pieces.emplace_back(Piece({5 + i * 0.3f, 0.1f, 5}));
        // Called by hand once this round's pieces exist, so that the share is measured against
        // their number.
        cleaner->Start();
        // Moving a piece under the mouth is what counts as caught here; it need not be gone yet.
        for (int i = 0; i < c.caught; ++i) pieces[static_cast<size_t>(i)]->transform()->SetParent(mouth->transform());
        cleaner->Check_Dirt_Prorgress();
        Frames(1);
        EXPECT_FLOAT_EQ(bar->Current_Value, c.shown) << c.caught << " of " << c.pieces;
        EXPECT_EQ(dirt->transform()->childCount(), c.left) << c.caught << " of " << c.pieces;
        // Pieces the chore has removed read as null and are skipped, since destroying them again
        // would use a dead object.
        for (Ref<GameObject>& p : pieces)
            if (p) DestroyImmediate(p.get());
        // Runs from the last child down, because each removal shortens the list and would shift
        // the indexes after it.
        for (int i = dirt->transform()->childCount() - 1; i >= 0; --i)
            DestroyImmediate(dirt->transform()->GetChild(i)->gameObject());
    }
}

TEST_F(Vacuum, ACaughtPieceShrinksIntoTheMouthAndCountsWhenGone) {
    Start();
    GameObject* piece = Piece({3, 0.2f, 3});
    Ref<GameObject> held = piece;
    // A second piece out of reach makes the caught one half of the dirt, hence the 50 at the end.
    Piece({-3, 0.2f, -3});
    // Both pieces were made after the level was opened, so the cleaner has to take its count
    // again.
    cleaner->Start();
    piece->GetComponent<Dirt_To_Vaccum>()->OnTriggerEnter(floor->GetComponent<Collider>());  // untagged: ignored
    EXPECT_EQ(piece->transform()->parent(), dirt->transform());
    piece->GetComponent<Dirt_To_Vaccum>()->OnTriggerEnter(mouth->GetComponent<Collider>());
    EXPECT_EQ(piece->transform()->parent(), mouth->transform());
    EXPECT_FLOAT_EQ(bar->Current_Value, 0) << "a piece in flight is counted when it is gone";
    Frames(60);
    EXPECT_EQ(held, nullptr);
    EXPECT_FLOAT_EQ(bar->Current_Value, 50);
}

TEST_F(Vacuum, TheFirstTouchEndsTheHintAndSchedulesItAgainOnlyBelowHalfway) {
    struct Case {
        float shown;
        bool scheduled;
        int limit;
    } cases[] = {{0, true, 10}, {42.7f, true, 52}, {50, false, 0}, {80, false, 0}};
    for (const Case c : cases) {
        // The limit is static and would carry over from the round before.
        VC::Ono_Time_loop_Tutorial_Progress_limit = 0;
        // The first-touch listener goes once it has run, so each round opens the level anew to get
        // one.
        Start();
        bar->Current_Value = c.shown;
        Down({500, 250});
        Up({500, 250});
        EXPECT_FALSE(ui->cleaning_tutorial_Image->activeSelf()) << c.shown;
        EXPECT_EQ(ui->IsInvoking("ShowTutorialImage"), c.scheduled) << c.shown;
        EXPECT_EQ(VC::Ono_Time_loop_Tutorial_Progress_limit, c.limit) << c.shown;
        Frames(30);
        EXPECT_FALSE(ui->cleaning_tutorial_Image->activeSelf()) << "touched, the hint stays away";
        Down({500, 250});
        Up({500, 250});
        EXPECT_FALSE(ui->IsInvoking("ShowTutorialImage")) << "later touches schedule nothing";
    }
}

TEST_F(Vacuum, AFullBarEndsTheChoreOnceWithItsCelebration) {
    chore->Complete_Particles = GameObject::Create("party");
    // Hidden first, so that finding it active later proves the chore turned it on.
    chore->Complete_Particles->SetActive(false);
    int done = 0;
    Start([&] { ++done; });
    // The bar is filled directly, with no dirt involved, so only the link from bar to chore is
    // tested.
    bar->Update_Progress(100);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(chore->Complete_Particles->activeSelf());
    EXPECT_FALSE(ui->cleaningProgressHandler->activeSelf());
}

}  // namespace
}  // namespace wm::test
