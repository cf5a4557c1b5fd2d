// The suitcase puzzle on a small set seen from above: pieces and slots on layer 13 under the
// calculator, the touch input casting from the puzzle camera, and the holder.

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/InputController.h"
#include "chapters/night/chores/Luguage_Pickable_Interactable.h"
#include "chapters/night/chores/Luguage_Receiveable_Interactable.h"
#include "chapters/night/chores/LuguagePuzzleProgressCalculator.h"
#include "chapters/night/chores/MG_ReferenceManager.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/EngineFixture.h"

#include <glm/gtx/quaternion.hpp>

namespace wm::test {
namespace {

// Builds a small puzzle in the world and plays it with fed touches, so that casting, dragging,
// snapping and counting run together frame by frame. A test calls PiecesRoot first, since pieces,
// slots and calculator all hang on the object it makes, then adds pieces and slots, and adds the
// calculator last because it pairs what it finds as it wakes. Drag turns world points into screen
// points through the overhead camera and feeds them as one finger. Outcomes are read from
// positions, colliders, the progress counter and the completion callback.
class SuitcasePuzzle : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject::Create("ui")->AddComponent<NC_UIManager>()->canvas_progress = GameObject::Create("progress");
        view = GameObject::Create("cam")->AddComponent<Camera>();
        view->transform()->SetPosition({0, 5, 0});
        // Pitched by 90 degrees, the camera sees the XZ plane face on, so the set is spread in x
        // and z and a drag keeps y at 0.
        view->transform()->SetEulerAngles({90, 0, 0});  // looking straight down
        root = GameObject::Create("puzzle");
        input = root->AddComponent<InputController>();
        input->mainCamera = view->gameObject();
        holder = GameObject::Create("holder")->AddComponent<MG_ReferenceManager>();
    }
    // The ID is set after AddComponent has returned, so T cannot see it while waking; the
    // calculator, added later, can.
    template <class T>
    T* Add(const std::string& name, glm::vec3 at, int id) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetParent(pieces->transform(), false);
        o->transform()->SetPosition(at);
        o->transform()->SetLocalScale({0.5f, 0.05f, 0.5f});
        o->SetLayer(InteractionBase::kRestLayer);
        o->AddComponent<BoxCollider>();
        T* t = o->AddComponent<T>();
        t->ID = id;
        return t;
    }
    Luguage_Pickable_Interactable* Piece(int id, glm::vec3 at) {
        auto* p = Add<Luguage_Pickable_Interactable>("piece" + std::to_string(id), at, id);
        p->E_activeControl_Mode = InteractionBase::Pickable;
        return p;
    }
    Luguage_Receiveable_Interactable* Slot(int id, glm::vec3 at) {
        auto* s = Add<Luguage_Receiveable_Interactable>("slot" + std::to_string(id), at, id);
        s->E_activeControl_Mode = InteractionBase::DropAble;
        // No field is pointed at the glow: it is there only as the slot's child, placed at the
        // slot's own origin.
        GameObject::Create("glow" + std::to_string(id))->transform()->SetParent(s->transform(), false);
        return s;
    }
    // The calculator over the pieces and slots made since; it pairs them as it wakes.
    LuguagePuzzleProgressCalculator* Calculator() {
        auto* c = pieces->AddComponent<LuguagePuzzleProgressCalculator>();
        // Tests that come through here set no helpingHand, so the tutorial is off before the first
        // frame could want one.
        c->CanShowTutorial = false;
        holder->luguagePuzzleProgressCalculator = c;
        return c;
    }
    glm::vec2 Screen(glm::vec3 world) const {
        const glm::vec3 s = view->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // A finger from `from` to `to` over `frames` frames, then lifted there.
    void Drag(glm::vec3 from, glm::vec3 to, int frames = 10) {
        // The press gets a frame of its own before any movement. With the default 10 steps from x
        // -1.5 to 1.5 the finger moves 0.3 a frame, and the last step lands exactly on the target,
        // where Ended then lifts it. The whole drag takes frames + 2 frames, 12 by default.
        Input::FeedTouch(1, TouchPhase::Began, Screen(from));
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            Input::FeedTouch(1, TouchPhase::Moved, Screen(from + (to - from) * (static_cast<float>(i) / frames)));
            Frames(1);
        }
        Input::FeedTouch(1, TouchPhase::Ended, Screen(to));
        Frames(1);
    }
    GameObject* PiecesRoot() {
        pieces = GameObject::Create("pieces");
        pieces->transform()->SetParent(root->transform(), false);
        return pieces;
    }

    Camera* view = nullptr;
    GameObject *root = nullptr, *pieces = nullptr;
    InputController* input = nullptr;
    MG_ReferenceManager* holder = nullptr;
};

TEST_F(SuitcasePuzzle, AWrongSlotOrEmptySpaceSendsThePieceBackInAFifthOfASecond) {
    PiecesRoot();
    Luguage_Pickable_Interactable* piece = Piece(1, {-1.5f, 0, 0});
    Slot(1, {1.5f, 0, 0});
    Slot(2, {0, 0, 1.5f});
    Calculator();
    Frames(1);
    struct Case {
        const char* what;
        glm::vec3 dropAt;
    } cases[] = {{"a slot of another ID", {0, 0, 1.5f}}, {"empty space", {0, 0, -1.5f}}};
    // The second case drags the piece that the first one sent home, so it depends on that return
    // having finished.
    for (const Case c : cases) {
        Drag({-1.5f, 0, 0}, c.dropAt);
        // The layer is restored on the frame of the release, while the piece still has its way
        // home ahead.
        EXPECT_EQ(piece->gameObject()->layer(), InteractionBase::kRestLayer) << c.what;
        Frames(6);  // 0.1 s: on its way
        EXPECT_GT(glm::distance(piece->transform()->position(), glm::vec3(-1.5f, 0, 0)), 0.05f) << c.what;
        // With the release frame, 7 frames had run at the check above, short of the 12 that a
        // fifth of a second takes at 60 a second; these bring it to 14.
        Frames(7);
        EXPECT_LT(glm::distance(piece->transform()->position(), glm::vec3(-1.5f, 0, 0)), 1e-4f) << c.what;
        EXPECT_TRUE(piece->GetComponent<Collider>()->enabled()) << c.what << ": it can be picked again";
    }
}

TEST_F(SuitcasePuzzle, ThePieceSnapsIntoItsOwnSlotForGoodAndTheNthPlacementCompletes) {
    PiecesRoot();
    const glm::vec3 homes[] = {{-1.5f, 0, -1}, {-1.5f, 0, 1}, {-1.5f, 0, 0}};
    const glm::vec3 slots[] = {{1.5f, 0, -1}, {1.5f, 0, 1}, {1.5f, 0, 0}};
    std::vector<Luguage_Pickable_Interactable*> ps;
    for (int i = 0; i < 3; ++i) ps.push_back(Piece(i + 1, homes[i]));
    for (int i = 0; i < 3; ++i) Slot(i + 1, slots[i]);
    LuguagePuzzleProgressCalculator* calc = Calculator();
    // One item to pop sends the ending through the pop; the lid test leaves this list empty.
    calc->D_SortingData = {ps[0]->gameObject()};
    calc->Durration = 0.2f;
    int done = 0;
    calc->completeAction = [&] { ++done; };
    Frames(1);
    ASSERT_EQ(calc->Luguage_FillPieces.size(), 3u);
    // Pieces go in out of list order, so completion cannot hang on a particular one. The check at
    // the top of a round runs before that round's placement, so the last one proves that two of
    // three are not enough.
    for (int i : {2, 0, 1}) {
        EXPECT_EQ(done, 0);
        Drag(homes[i], slots[i]);
        Frames(15);
        EXPECT_LT(glm::distance(ps[static_cast<size_t>(i)]->transform()->position(), slots[i]), 0.05f) << "piece " << i;
        EXPECT_FALSE(ps[static_cast<size_t>(i)]->GetComponent<Collider>()->enabled()) << "placed for good";
    }
    EXPECT_EQ(calc->ProgressCounter, 3);
    Drag(slots[2], homes[2]);  // a placed piece cannot be picked again
    Frames(15);
    EXPECT_LT(glm::distance(ps[2]->transform()->position(), slots[2]), 0.05f);
    Frames(60);  // 0.5 s pause, the pop, then straight to the call without a lid
    EXPECT_EQ(done, 1);
}

TEST_F(SuitcasePuzzle, WithoutItemsToPopTheEndingGoesToTheLidAfterHalfASecond) {
    PiecesRoot();
    GameObject* lid = GameObject::Create("lid");
    lid->transform()->SetLocalEulerAngles({-100, 0, 0});
    LuguagePuzzleProgressCalculator* calc = Calculator();
    calc->briefcase_Lid = lid;
    int done = 0;
    calc->completeAction = [&] { ++done; };
    Frames(1);
    calc->Check_ForCompletion();  // no pairs: the first placement is enough
    // The pause takes 30 of these frames, which leaves the lid 3 frames of movement.
    Frames(33);  // 0.55 s
    EXPECT_EQ(done, 0);
    // The angle is the whole turn whatever its axis, so the starting -100 about x reads as 100.
    // Staying between 1 and 99 rules out both a lid that has not started and one already shut.
    const float open = glm::degrees(glm::angle(lid->transform()->localRotation()));
    EXPECT_GT(open, 1) << "the lid is on its way down";
    EXPECT_LT(open, 99) << "the lid is on its way down";
    Frames(60);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(glm::degrees(glm::angle(lid->transform()->localRotation())), 0, 0.1f);
}

TEST_F(SuitcasePuzzle, DuplicateIdsAreRejectedByNumberAndThePuzzleStillCompletes) {
    PiecesRoot();
    Piece(1, {-1.5f, 0, -1});
    Piece(2, {-1.5f, 0, 1});
    Slot(1, {1.5f, 0, -1});
    Slot(1, {1.5f, 0, 0});
    Slot(2, {1.5f, 0, 1});
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it must be removed before the test ends.
    // Pairing happens inside AddComponent, so the report arrives before the removal below.
    Log::SetSink([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) errors.emplace_back(line);
    });
    LuguagePuzzleProgressCalculator* calc = Calculator();
    Log::SetSink(nullptr);
    EXPECT_EQ(calc->duplicateIds(), std::vector<int>{1});
    ASSERT_EQ(errors.size(), 1u);
    // The space after the 1 closes the number: a list such as "IDs 12 " or "IDs 1, 2 " would not
    // match.
    EXPECT_NE(errors[0].find("IDs 1 "), std::string::npos) << errors[0];
    EXPECT_EQ(calc->Luguage_FillPieces.size(), 2u) << "one pair a piece";
    Frames(1);
    Drag({-1.5f, 0, -1}, {1.5f, 0, 0});  // the second slot of ID 1
    Drag({-1.5f, 0, 1}, {1.5f, 0, 1});
    // Read one frame after the second lift, without waiting for a snap, so a placement has to
    // count at the release.
    EXPECT_EQ(calc->ProgressCounter, 2);
}

TEST_F(SuitcasePuzzle, TheHelpingHandGoesAtTheFirstReleaseOrAfterThreeSecondsOfDragging) {
    PiecesRoot();
    Piece(1, {-1.5f, 0, 0});
    Slot(1, {1.5f, 0, 0});
    // Added directly, because Calculator() would switch the tutorial off.
    auto* calc = pieces->AddComponent<LuguagePuzzleProgressCalculator>();
    holder->luguagePuzzleProgressCalculator = calc;
    calc->helpingHand = GameObject::Create("hand");
    // Hidden first, so finding it active after a frame proves that the puzzle showed it.
    calc->helpingHand->SetActive(false);
    Frames(1);
    EXPECT_TRUE(calc->helpingHand->activeSelf()) << "shown as the puzzle starts";
    Input::FeedTouch(1, TouchPhase::Began, Screen({-1.5f, 0, 0}));
    // The finger alternates between z 0 and 0.1, so it moves on each frame. 170 frames stay under
    // the 180 that make three seconds, and the 20 below pass them.
    for (int i = 0; i < 170; ++i) {  // 2.8 s of dragging about
        Input::FeedTouch(1, TouchPhase::Moved, Screen({-1.5f, 0, (i % 2) * 0.1f}));
        Frames(1);
    }
    EXPECT_TRUE(calc->helpingHand->activeSelf());
    for (int i = 0; i < 20; ++i) {
        Input::FeedTouch(1, TouchPhase::Moved, Screen({-1.5f, 0, (i % 2) * 0.1f}));
        Frames(1);
    }
    EXPECT_FALSE(calc->helpingHand->activeSelf()) << "gone after 3 s of dragging";
    EXPECT_FALSE(calc->CanShowTutorial);
    // Shown again by the test while CanShowTutorial is already false, so the release has to hide
    // the hand whatever that flag says.
    calc->helpingHand->SetActive(true);
    Input::FeedTouch(1, TouchPhase::Ended, Screen({-1.5f, 0, 0}));
    Frames(1);
    EXPECT_FALSE(calc->helpingHand->activeSelf()) << "and at a release";
}

}  // namespace
}  // namespace wm::test
