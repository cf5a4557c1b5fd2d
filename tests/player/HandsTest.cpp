// The hands: the camera presets, the animator parameter operations, the reset and the
// walking-speed feed; and the far-plane holder of the store overlay.

#include <memory>
#include <string>

#include "chapters/house/ReferenceManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "player/HandCameraSettings.h"
#include "player/HandsAnimation.h"
#include "player/Mother_Hands.h"
#include "player/PlayerMain.h"
#include "player/UIManager.h"
#include "player/rig/FPSRigidBodyWalker.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// Every parameter of the hands' animator, all false.
std::shared_ptr<const AnimatorController> HandsController() {
    // The controller is assembled in code, so the tests need no asset. A name missing here would
    // leave the operation under test without a parameter to set.
    Json params = Json::array();
    for (const char* b : {"isPickingPoop", "isPickingDusttray", "isWashing", "isShowering", "isSoaping", "isSoapingHand",
                          "isBabyPicking", "isPlateSoap", "is_picking_ef", "has_pram", "isShampoo", "isPouring", "isMixing"})
        params.push_back({{"name", b}, {"type", "bool"}});
    // Triggers are declared apart from the bools, because the operations fire them and have no way
    // to switch them off.
    for (const char* t : {"is_putting_paste", "isRemotePress", "is_throwing_ef"}) params.push_back({{"name", t}, {"type", "trigger"}});
    params.push_back({{"name", "ForwardSpeed"}, {"type", "float"}});
    // The one state has no transitions, so nothing consumes a trigger once it is fired. That is
    // what lets a test read it back afterwards.
    return AnimatorController::Parse(
        {{"name", "Hands"}, {"parameters", params}, {"layers", Json::parse(R"([{"name": "Base", "states": [{"name": "Idle"}]}])")}});
}

class Hands : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        handsObj = GameObject::Create("Hands");
        anim = handsObj->AddComponent<Animator>();
        // The controller must be set before a test touches parameters, as they are declared there
        // and not in the animator itself.
        anim->SetController(HandsController());
    }
    GameObject* handsObj = nullptr;
    Animator* anim = nullptr;
};

TEST_F(Hands, EachOperationSetsItsParameter) {
    auto* hands = handsObj->AddComponent<Mother_Hands>();
    // The component is given its animator by hand, and the checks read that same animator.
    hands->handsAnim = anim;
    // Pairs each operation's bound name with the parameter it drives. The spellings follow no
    // common pattern, so a wrong pairing would be hard to spot without this list.
    const struct {
        const char* op;
        const char* param;
    } bools[] = {{"playPoopPickAnim", "isPickingPoop"},     {"playDustPickAnim", "isPickingDusttray"},
                 {"PlayWashAnimation", "isWashing"},        {"PlayShowerAnimation", "isShowering"},
                 {"PlaySoapAnimation", "isSoaping"},        {"PlaySoapingHandAnimation", "isSoapingHand"},
                 {"PlayPickupAnimation", "isBabyPicking"},  {"PlayPlateSoapAnimation", "isPlateSoap"},
                 {"PlayFEPickAnimation", "is_picking_ef"},  {"PlayHandPramAnimation", "has_pram"},
                 {"PlayShampooAnimation", "isShampoo"}};
    for (const auto& b : bools) {
        // The operation is called by name with a number, where 1 stands for true and 0 for false.
        // Testing both directions catches an operation that can raise its flag but not lower it.
        ASSERT_TRUE(hands->CallByName(b.op, Arg(1))) << b.op;
        EXPECT_TRUE(anim->GetBool(b.param)) << b.op;
        hands->CallByName(b.op, Arg(0));
        EXPECT_FALSE(anim->GetBool(b.param)) << b.op;
    }
    const struct {
        const char* op;
        const char* trigger;
    } triggers[] = {{"PlayHandToothPasteAnim", "is_putting_paste"}, {"PlayHandShakeAnimation", "isRemotePress"},
                    {"PlayFEPlayAnimation", "is_throwing_ef"}};
    for (const auto& t : triggers) {
        ASSERT_TRUE(hands->CallByName(t.op, Arg(0))) << t.op << ": a false argument still fires";
        // GetBool also reads a trigger. No frame runs between the call and this check, so the
        // trigger is still pending.
        EXPECT_TRUE(anim->GetBool(t.trigger)) << t.op;
    }
}

TEST_F(Hands, StopAllAnimsClearsTheChoresOnly) {
    auto* reset = handsObj->AddComponent<PlayerMain>();
    reset->handsAnim = anim;
    // Twelve flags are raised but ten are expected to fall. Raising the other two as well is what
    // gives the last two checks their meaning.
    for (const char* b : {"isBabyPicking", "isSoaping", "isShowering", "isSoapingHand", "isShampoo", "isPickingPoop",
                          "isPouring", "isPickingDusttray", "isMixing", "isWashing", "has_pram", "isPlateSoap"})
        anim->SetBool(b, true);
    reset->CallByName("StopAllAnims");
    for (const char* b : {"isBabyPicking", "isSoaping", "isShowering", "isSoapingHand", "isShampoo", "isPickingPoop",
                          "isPouring", "isPickingDusttray", "isMixing", "isWashing"})
        EXPECT_FALSE(anim->GetBool(b)) << b;
    // Carrying the pram and soaping plates must survive the reset, so adding either to
    // StopAllAnims would break this rule.
    EXPECT_TRUE(anim->GetBool("has_pram"));
    EXPECT_TRUE(anim->GetBool("isPlateSoap"));
}

class HandCamera : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        cam = GameObject::Create("HandsCamera");
        settings = GameObject::Create("Settings")->AddComponent<HandCameraSettings>();
        settings->weaponCamera = cam;
        // Each preset is a name, a position and Euler angles. Their order is part of the contract,
        // since callers may pick by index: 0 is rest, 1 is wash and 2 is shampoo, which must agree
        // with the enum.
        settings->handCameraTransforms = {{"rest", {0, 0, 0}, {0, 0, 0}}, {"wash", {0, -1, 0}, {10, 0, 0}},
                                          {"shampoo", {0.3f, 0.6f, 0}, {20, 0, 0}}};
        // The camera and presets are assigned before the first frame, so the component starts with
        // both in place.
        Frames(1);
    }
    glm::vec3 Pos() const { return cam->transform()->localPosition(); }
    GameObject* cam = nullptr;
    HandCameraSettings* settings = nullptr;
};

TEST_F(HandCamera, PresetByTypeAndByNumberGlideAlike) {
    settings->SetHandCameraTransform(HandCameraSettingType::Shampoo);
    // Nine frames are 0.15 s, half of the 0.3 s glide, so y should be near 0.3. The tolerance of
    // 0.03 is just under one frame's step of 0.6 / 18, about 0.033.
    Frames(9);
    const glm::vec3 half = Pos();
    EXPECT_NEAR(half.y, 0.6f * 0.5f, 0.03f) << "linear over 0.3 s";
    // This brings the total to 21 frames, three more than the 18 the glide takes, so the camera
    // has arrived and any overshoot would show.
    Frames(12);
    const glm::vec3 byType = Pos();
    EXPECT_NEAR(byType.y, 0.6f, 1e-4);
    EXPECT_NEAR(cam->transform()->localEulerAngles().x, 20, 1e-3);

    // The scene is rebuilt so the second glide also starts from rest. Without this the camera
    // would already be at the preset and the comparison would pass for nothing. SetUp replaces
    // both pointers, while byType is a plain copy and stays valid.
    Runtime::ResetAll();
    SetUp();
    settings->SetHandCameraTransform(2);
    Frames(21);
    EXPECT_NEAR(glm::distance(Pos(), byType), 0, 1e-5);
}

TEST_F(HandCamera, DefaultWaitsAFifthOfASecondThenGlidesToRest) {
    settings->SetHandCameraTransform(1);
    // Twenty frames outlast the 0.3 s glide, so the camera stands still at the wash preset when
    // the return is asked for.
    Frames(20);
    settings->SetHandCameraDefaultTransform();
    // Eleven frames are about 0.18 s, just inside the 0.2 s wait, so y must still be -1.
    Frames(11);
    EXPECT_NEAR(Pos().y, -1, 1e-4) << "still at the preset within 0.2 s";
    // Now 30 frames, or 0.5 s, have passed since the call: 0.2 s of waiting and 0.3 s of gliding.
    Frames(19);
    EXPECT_NEAR(Pos().y, 0, 1e-4) << "at rest 0.5 s after the call";
}

TEST_F(HandCamera, ForwardSpeedFollowsTheHousePlayersWalker) {
    for (bool withHouse : {false, true}) {
        SCOPED_TRACE(withHouse ? "house scene" : "no house controller");
        // Both passes share one test body, so the first scene must go before the second is built.
        Runtime::ResetAll();
        GameObject* player = GameObject::Create("Player");
        player->AddComponent<FPSRigidBodyWalker>();
        // The walker exists in both passes, but it can be found only through the house
        // controller's player. The link is set before the first frame.
        if (withHouse) GameObject::Create("House")->AddComponent<ReferenceManager>()->fpsPlayer = player;
        GameObject* handsObj = GameObject::Create("Hands");
        auto* anim = handsObj->AddComponent<Animator>();
        anim->SetController(HandsController());
        handsObj->AddComponent<HandsAnimation>();
        Input::FeedJoystick({0, 1});
        Frames(3);
        // The same stick push gives 2.5 with a house and 0 without one, which shows that the feed
        // does not search the scene for a walker by itself.
        EXPECT_FLOAT_EQ(anim->GetFloat("ForwardSpeed"), withHouse ? 2.5f : 0);
    }
}

TEST(FarPlane, StoreOverlayShortensAndRestoresTheScenesFarPlane) {
    Runtime::ResetAll();
    GameObject* camObj = GameObject::Create("Main Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->farClipPlane = 300;
    auto* ui = GameObject::Create("UI")->AddComponent<UIManager>();
    // Set before the first frame, because that frame is when the camera's own far value is saved.
    ui->mainCamera = camObj;
    Runtime::Frame(1.0f / 60);
    EXPECT_EQ(UIManager::previous_cam_far_val, 300);
    ui->ChangeCameraFarValue(5);
    // The repeated call is deliberate. If each change saved the current value first, the second
    // would store 5 over 300 and the restore below would bring back the wrong distance.
    ui->ChangeCameraFarValue(5);
    EXPECT_EQ(cam->farClipPlane, 5);
    ui->ChangeCameraFarValue(UIManager::previous_cam_far_val);
    EXPECT_EQ(cam->farClipPlane, 300);
    Runtime::ResetAll();
    // The saved value is static and would outlive the scene, so a runtime reset must return it to
    // its default of 1000.
    EXPECT_EQ(UIManager::previous_cam_far_val, 1000);
}

}  // namespace
}  // namespace wm::test
