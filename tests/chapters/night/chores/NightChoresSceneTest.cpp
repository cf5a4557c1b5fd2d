// The chores on the shipped night scene: each level's start spot brings up the chore's close-up,
// a finger plays the chore as a person would (strokes over the microwave, the floating stick
// steered at the nearest dirt, each piece of clothing dragged onto its slot) and the level ends.

#include <gtest/gtest.h>

#include <functional>

#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/chores/ResetMask.h"
#include "core/VariableConstants.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildList.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "support/PrefsFixture.h"

namespace wm::test {
namespace {

// The scene's index in the build list, which is loaded in SetUp before the scene is looked up by
// it.
constexpr int kNightScene = 5;
// The level numbers that StartChore hands to InitLevel.
constexpr int kFloor = 10, kMicrowave = 11, kSuitcase = 12;

class NightChoresScene : public PrefsFixture {
protected:
    // Each step feeds the next: the paths let the build list be read, the list names the scene,
    // and ten frames let its objects start before the manager is fetched. A failed ASSERT here
    // skips the test body, so the tests use the manager without checking it again.
    void SetUp() override {
        PrefsFixture::SetUp();
        Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        BuildList::Load(WENDMOOR_SOURCE_DIR);
        ASSERT_TRUE(SceneManager::LoadNow(*BuildList::ByIndex(kNightScene), LoadSceneMode::Single));
        Frames(10);
        manager = NC_LevelManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    static GameObject* At(const std::string& path) {
        GameObject* o = World::FindByPath(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    // Inactive objects are searched too, since a chore's pieces can be hidden until it opens. The
    // first match is returned, so a name passed here needs to be unique in the scene.
    static GameObject* Named(const std::string& name) {
        for (auto* t : World::FindObjectsOfType<Transform>(true))
            if (t->gameObject()->name() == name) return t->gameObject();
        ADD_FAILURE() << "no " << name;
        return nullptr;
    }
    // The level staged as the manager stages it, and the player walked into its start spot.
    void StartChore(int level, const std::string& spot) {
        manager->InitLevel(level, false);
        manager->OnLevelStart();
        // 70 frames are about 1.17 s, so the reset one second after the level starts cannot wipe
        // out progress made by the test.
        Frames(70);  // past the bar's reset
        GameObject* target = Named(spot);
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy());
        // The player is set down on the spot instead of walking there; the frames that follow give
        // physics time to report the overlap.
        NC_ReferenceManager::Instance()->fpsPlayer->transform()->SetPosition(target->transform()->position());
        Frames(5);
    }
    // Turns a world point into the pixel a finger would touch, dropping the depth that the camera
    // also returns.
    static glm::vec2 OnScreen(const std::string& camera, glm::vec3 world) {
        const glm::vec3 s = Named(camera)->GetComponent<Camera>()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Frames until `done` or `seconds` of game time, running `each` before every frame.
    bool PlayUntil(float seconds, const std::function<void()>& each) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            // Checked before the step runs, so no further touch is fed once the level has ended.
            // The last return catches a level that ends on the final frame.
            if (manager->is_current_level_completed) return true;
            each();
            Frames(1);
        }
        return manager->is_current_level_completed;
    }
    NC_LevelManager* manager = nullptr;
};

TEST_F(NightChoresScene, TheMicrowaveIsWipedCleanByStrokesAcrossItsInside) {
    StartChore(kMicrowave, "MicrowaveStartSpot");
    EXPECT_TRUE(Named("MicrowaveCamera")->activeInHierarchy());
    EXPECT_FALSE(NC_ReferenceManager::Instance()->fpsCamera->activeInHierarchy());
    EXPECT_TRUE(VariableConstants::IS_CLEANING);
    Transform* inside = Named("MicrowaveInside")->transform();
    int stroke = 0;
    bool down = false;
    const bool done = PlayUntil(40, [&] {
        // rows across the face, back and forth, each stamp overlapping the last
        const int row = (stroke / 16) % 8, col = stroke % 16;
        // Odd rows run backwards so the finger never jumps across the face. For stroke 17, row and
        // col are both 1, which gives u = 14/15 - 0.5, about 0.43, and v = 1.5/8 - 0.5 = -0.3125.
        const float u = (row % 2 ? 15 - col : col) / 15.0f - 0.5f, v = (row + 0.5f) / 8 - 0.5f;
        // The factor 0.98 keeps the stamps just inside the edges, with u between -0.49 and 0.49,
        // so the touches stay on the face.
        const glm::vec2 at = OnScreen("MicrowaveCamera", inside->TransformPoint({u * 0.98f, v * 0.98f, -0.5f}));
        // Only the first touch begins; the rest move the same finger, so the whole wipe is one
        // unbroken stroke.
        Input::FeedTouch(1, down ? TouchPhase::Moved : TouchPhase::Began, at);
        down = true;
        ++stroke;
    });
    // The finger is lifted and a frame run, so that no held touch outlasts the stroke.
    Input::FeedTouch(1, TouchPhase::Ended, {0, 0});
    Frames(1);
    EXPECT_TRUE(done) << "the wiping ended the level";
    // Every one of the mask's 262144 texels has to reach the full 255; a nearly clean inside does
    // not pass.
    EXPECT_EQ(ResetMask::Instance->Mask.front()->CountAtLeast(255), 512 * 512) << "the whole inside is clean";
    EXPECT_TRUE(NC_ReferenceManager::Instance()->fpsCamera->activeInHierarchy()) << "back in the first person";
    EXPECT_FALSE(VariableConstants::IS_CLEANING);
}

TEST_F(NightChoresScene, TheFloorIsVacuumedByTheStickSteeredAtTheNearestDirt) {
    StartChore(kFloor, "FloorStartSpot");
    EXPECT_TRUE(Named("VacuumCamera")->activeInHierarchy());
    GameObject* stick = Named("FloatingJoyStick");
    ASSERT_TRUE(stick->activeInHierarchy());
    const glm::vec2 centre = stick->GetComponent<RectTransform>()->screenRect().center();
    Transform* cleaner = Named("VacuumCleaner")->transform();
    Transform* dirt = Named("FloorDirtPieces")->transform();
    // Counted before the vacuuming, to prove that there was dirt at all and to report how much was
    // left.
    const int pieces = dirt->childCount();
    bool down = false;
    const bool done = PlayUntil(90, [&] {
        glm::vec3 best(0);
        float nearest = 1e9f;
        // The child count is read afresh each frame because collected pieces leave the parent, so
        // the target moves on to the next nearest piece by itself.
        for (int i = 0; i < dirt->childCount(); ++i) {
            const glm::vec3 d = dirt->GetChild(i)->position() - cleaner->position();
            if (glm::length(d) < nearest) nearest = glm::length(d), best = d;
        }
        // Steering uses the floor plane only, world x to stick x and world z to stick y.
        // Normalizing a zero vector gives no usable direction, so a cleaner right over its piece,
        // or a floor with no pieces left, gets no push.
        glm::vec2 push = glm::length(glm::vec2(best.x, best.z)) > 1e-3f ? glm::normalize(glm::vec2(best.x, best.z))
                                                                      : glm::vec2(0);
        // The touch begins at the stick's centre and only then moves out by 120 pixels, so the
        // stick reads a drag in the wanted direction.
        Input::FeedTouch(1, down ? TouchPhase::Moved : TouchPhase::Began, centre + (down ? push * 120.0f : glm::vec2(0)));
        down = true;
    });
    Input::FeedTouch(1, TouchPhase::Ended, centre);
    Frames(1);
    EXPECT_GT(pieces, 0);
    EXPECT_TRUE(VariableConstants::Is_Cleaning) << "the stick was touched";
    EXPECT_GT(glm::length(cleaner->position() - Named("FloorCleaning")->transform()->position()), 0.5f) << "it moved";
    EXPECT_TRUE(done) << dirt->childCount() << " of " << pieces << " pieces left";
    EXPECT_EQ(dirt->childCount(), 0);
    EXPECT_TRUE(NC_ReferenceManager::Instance()->fpsCamera->activeInHierarchy()) << "back in the first person";
}

TEST_F(NightChoresScene, TheSuitcaseIsPackedByDraggingEachPieceOntoItsSlot) {
    StartChore(kSuitcase, "SuitcaseStartSpot");
    EXPECT_TRUE(Named("SuitcaseCamera")->activeInHierarchy());
    Frames(2);
    for (int id = 1; id <= 4; ++id) {
        const glm::vec3 from = Named("SuitcasePiece" + std::to_string(id))->transform()->position();
        const glm::vec3 to = Named("SuitcaseSlot" + std::to_string(id))->transform()->position();
        Input::FeedTouch(1, TouchPhase::Began, OnScreen("SuitcaseCamera", from));
        // The press gets a frame of its own, so the piece is picked up before the finger starts to
        // move.
        Frames(1);
        for (int f = 1; f <= 12; ++f) {
            // Twelve even steps along a straight line: f = 6 is halfway, and f = 12 lies exactly
            // on the slot.
            Input::FeedTouch(1, TouchPhase::Moved, OnScreen("SuitcaseCamera", from + (to - from) * (f / 12.0f)));
            Frames(1);
        }
        Input::FeedTouch(1, TouchPhase::Ended, OnScreen("SuitcaseCamera", to));
        // Twenty frames let the released piece settle before its distance to the slot is measured
        // and the next one is picked up.
        Frames(20);
        EXPECT_LT(glm::distance(Named("SuitcasePiece" + std::to_string(id))->transform()->position(), to), 0.05f)
            << "piece " << id;
    }
    // No more touches are fed: with all four pieces placed, the ending has to run by itself within
    // five seconds.
    EXPECT_TRUE(PlayUntil(5, [] {})) << "packed: the lid closes and the level ends";
    EXPECT_TRUE(NC_ReferenceManager::Instance()->fpsCamera->activeInHierarchy()) << "back in the first person";
}

}  // namespace
}  // namespace wm::test
