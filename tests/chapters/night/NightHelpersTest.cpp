// The night's helpers: the throw's flight, the cleaning hint's delay, the turn toward a target,
// the level menu's checks and the chat's requests by name.

#include "chapters/night/NC_LookAt.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/NightFixture.h"
#include "chapters/night/ThrowItems.h"
#include "core/VariableConstants.h"
#include "engine/net/Reachability.h"
#include "player/rig/SmoothMouseLook.h"

namespace wm::test {
namespace {

using VC = VariableConstants;

// Records the landing the manager passes on to the level's script.
class Catcher : public MonoBehaviour {
    WM_COMPONENT(Catcher, MonoBehaviour)
public:
    // The manager hands a landing on by this string, so its spelling is the whole link to Landed;
    // change a letter here and the test sees no landing at all.
    static void BindMethods(MethodTable& t) { t.Add("ThrowItmesCompleteEvent", &Catcher::Landed); }
    void Landed(int id) {
        landed.push_back(id);
        // Read at the moment of the call, because the test looks only at frame 100 while the
        // flight ends near frame 85; a position read then need not be the landing's.
        if (projectile) at = projectile->transform()->position();
    }
    std::vector<int> landed;
    Ref<GameObject> projectile;
    glm::vec3 at{0};
};

class NightHelpers : public NightFixture {};

TEST(NightThrow, TheLandingReportsTheProjectilesNameAsItsItemNumber) {
    struct Name {
        const char* name;
        int id;
    };
    // A name counts only when the whole of it is a number: "12" gives 12, but "3a" gives 0 and not
    // 3. So 0 stands both for an item numbered 0 and for a name that is no number.
    for (const Name n : {Name{"3", 3}, Name{"cup", 0}, Name{"12", 12}, Name{"3a", 0}, Name{"", 0}})
        EXPECT_EQ(ThrowItems::ItemNumber(n.name), n.id) << n.name;
}

TEST_F(NightHelpers, AThrownItemLandsAtItsTargetAndFreesTheHand) {
    Build(1, 1);
    auto* catcher = manager->levels->transform()->GetChild(0)->gameObject()->AddComponent<Catcher>();
    // No InitLevel runs in this test, so the current level is set by hand; it is the object that
    // carries the catcher.
    manager->current_level_obj = manager->levels->transform()->GetChild(0)->gameObject();
    // Starts as taken, so that finding it free at the end proves the landing freed it.
    manager->isPlayerHandFree = false;
    GameObject* thrower = GameObject::Create("thrower");
    auto* throwing = thrower->AddComponent<ThrowItems>();  // its angle left at the default 90
    throwing->Projectile = GameObject::Create("3");
    throwing->Target = GameObject::Create("bin");
    throwing->Target->transform()->SetPosition({0, 0, 9.8f});
    catcher->projectile = throwing->Projectile;
    throwing->ThrowObject();
    // At 60 frames a second the flight of 1.41 s ends near frame 85: 60 frames fall short of it,
    // and the 40 after them reach frame 100, well past it.
    Frames(60);  // under the 1.41 s of the flight
    EXPECT_TRUE(catcher->landed.empty());
    Frames(40);
    EXPECT_EQ(catcher->landed, std::vector<int>{3});
    EXPECT_TRUE(manager->isPlayerHandFree);
    const glm::vec3 at = catcher->at;
    // The projectile moves in whole frame steps, so it can stop a little off the target: 9.8 / 60
    // is about 0.163, and with 0.05 to spare the limit is about 0.213.
    EXPECT_NEAR(at.z, 9.8f, 9.8f / 60 + 0.05f) << "within a frame's step of the target";
    EXPECT_NEAR(at.y, 0, 0.2f);
}

TEST_F(NightHelpers, TheCleaningHintShowsOnceAfterTheLastCall) {
    auto* ui = GameObject::Create("ui")->AddComponent<NC_UIManager>();
    ui->cleaning_tutorial_Image = GameObject::Create("hint");
    ui->cleaning_tutorial_Image->SetActive(false);
    // The first call alone would show the hint at frame 60. The second comes at frame 30 and moves
    // that to frame 90, so the check at frame 70 finds it hidden and the one at frame 95 finds it
    // shown.
    ui->Activate_Loop_Tutorial(true, 1);
    Frames(30);
    ui->Activate_Loop_Tutorial(true, 1);  // again within the delay: the first is dropped
    Frames(40);
    EXPECT_FALSE(ui->cleaning_tutorial_Image->activeSelf()) << "1 s after the first call";
    Frames(25);
    EXPECT_TRUE(ui->cleaning_tutorial_Image->activeSelf());
    EXPECT_TRUE(VC::Ono_Time_loop_Tutorial);
    // Hiding takes no delay, though one is passed: the check follows with no frame between.
    ui->Activate_Loop_Tutorial(false, 1);
    EXPECT_FALSE(ui->cleaning_tutorial_Image->activeSelf());
    VC::Is_Cleaning = true;  // the player has touched the joystick: the hint stays away
    ui->Activate_Loop_Tutorial(true, 0.5f);
    // The delay of 0.5 s is 30 frames, so after 40 the hint would be up if the cleaning flag did
    // not hold it back.
    Frames(40);
    EXPECT_FALSE(ui->cleaning_tutorial_Image->activeSelf());
    EXPECT_FALSE(VC::Ono_Time_loop_Tutorial);
}

TEST(NightLook, TheLookTakesTheTurnsYawAndPitchInDegrees) {
    struct Case {
        float yaw, pitch;
    };
    for (const Case c : {Case{30, 0}, Case{-120, 0}, Case{170, 20}, Case{0, -35}}) {
        // The look's pitch has the opposite sign to the Euler x: a pitch of 20 goes in as x = -20
        // and must come out as 20. Yaw keeps its sign, so -120 comes back as -120 and not as 240.
        const glm::vec2 angles = NC_LookAt::LookAngles(EulerToQuat({-c.pitch, c.yaw, 0}));
        EXPECT_NEAR(angles.x, c.yaw, 1e-3) << c.yaw;
        EXPECT_NEAR(angles.y, c.pitch, 1e-3) << c.pitch;
    }
}

TEST_F(NightHelpers, TheViewTurnsSmoothlyTowardTheTargetAndStopsThere) {
    Build(1, 1);
    refs->fpsPlayer = GameObject::Create("FPS Player");
    GameObject* rig = GameObject::Create("rig");
    rig->transform()->SetParent(refs->fpsPlayer->transform());
    auto* look = rig->AddComponent<SmoothMouseLook>();
    refs->fpsCamera = GameObject::Create("camera");
    refs->fpsCamera->transform()->SetParent(rig->transform());
    GameObject* target = GameObject::Create("target");
    // If the height counted, the pitch would end near 17 degrees (3 up over 10 along) and not at
    // 0, as expected below.
    target->transform()->SetPosition({10, 3, 0});  // due east, its height ignored
    manager->Rotate_to_Position(target, refs->fpsPlayer.get());
    float last = look->rotationX;
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        // The turn is 90 degrees in all, so a limit of 15 a frame spreads it over at least 6
        // frames; a snap to the target would fail on its first frame.
        EXPECT_LE(std::abs(look->rotationX - last), 15.0f) << "frame " << frame << ": no jump";
        last = look->rotationX;
    }
    EXPECT_NEAR(look->rotationX, 90, 0.5f);
    EXPECT_NEAR(look->rotationY, 0, 0.5f);
    EXPECT_TRUE(NC_ReferenceManager::is_stop_rotation);
}

TEST_F(NightHelpers, TheLevelMenuTakesOnlyListedLevelsUpToFifteen) {
    Build(14, 1);
    for (int i = 0; i < 14; ++i) table->levelSelectiveIds.push_back({i, ""});
    // Levels 0 to 13 map to the child of the same number, while 14 and 15 borrow children 11 and
    // 10, so a level's number and its child's index must not be taken for each other.
    table->levelSelectiveIds.push_back({11, "14"});
    table->levelSelectiveIds.push_back({10, "15"});
    // The saved progress of 3 does not hold back level 5 in the cases below: the choice is judged
    // by the list and the connection.
    wm::PlayerPrefs::SetInt(NC_LevelManager::kCompletedLevelKey, 3);
    struct Case {
        int level;
        bool online;
        int child;  // -1: refused
    };
    const Case cases[] = {{5, true, 5}, {14, true, 11}, {15, true, 10}, {16, true, -1}, {-1, true, -1},
                          {2, false, -1}};
    for (const Case& c : cases) {
        Reachability::SetDeviceOnline(c.online);
        // Cleared before each case, so a refusal shows as null and not as the level staged by the
        // case before.
        manager->current_level_obj = nullptr;
        VC::current_level_id = c.level;
        manager->OnLevelSelected();
        if (c.child < 0) {
            EXPECT_EQ(manager->current_level_obj.get(), nullptr) << c.level;
            continue;
        }
        EXPECT_EQ(manager->current_level_obj.get(), manager->levels->transform()->GetChild(c.child)->gameObject())
            << c.level;
        EXPECT_EQ(VC::current_level_id, c.level) << "the level number stays, for the record";
    }
}

TEST_F(NightHelpers, AChatRunsOnlyTheManagersOwnNamesByName) {
    Build(1, 2);
    manager->InitLevel(0, false);
    manager->OnChatMessageEvent("InstructionEnd");
    manager->OnChatMessageEvent("DeleteSaves");  // not in the table: logged, ignored
    // The delay of 0.1 s is 6 frames: 3 are too few, and 3 + 5 = 8 are enough.
    Frames(3);
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 0) << "0.1 s later";
    Frames(5);
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 1);
}

}  // namespace
}  // namespace wm::test
