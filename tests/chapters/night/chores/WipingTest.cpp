// The wiping chore on a small set: a camera before a cleanable box on layer 29 with its mask,
// the brush, stamper and counter on one object, and the night canvas manager's cleaning bar.

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/C_02_L_11_Fridge_Cleaning.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "chapters/night/chores/Eraser.h"
#include "chapters/night/chores/MaskCamera.h"
#include "chapters/night/chores/MaskFillAmount.h"
#include "chapters/night/chores/ResetMask.h"
#include "core/AutoRotate.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace wm::test {
namespace {

// Sets a cleanable box before a camera and follows a wipe from the touch to the finished chore.
// The brush casts the touch and keeps a texture coordinate when it hits the cleanable layer, the
// stamper paints a square there into the alpha mask, the counter turns the clean texels into a
// percentage for the bar, and a full bar ends the chore. Tests enter this chain at the link they
// check: some touch, some fill the mask themselves, some set the bar alone. The mask outlives a
// wiper, so tests that run several cases clear it for each.
class Wiping : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* ui = GameObject::Create("ui")->AddComponent<NC_UIManager>();
        ui->canvas_dialog = GameObject::Create("dialog");
        ui->cleaning_tutorial_Image = GameObject::Create("hint");
        ui->cleaningProgressHandler = GameObject::Create("bar");
        bar = ui->cleaningProgressHandler->AddComponent<Cleaning_Progress_Handler>();
        // A run takes 30 frames at 60 a second; the waits of 40 and 60 frames in the bar's own
        // test cover it.
        bar->TimeToComplete = 0.5f;
        bar->Fillabe_Image = GameObject::Create("fill")->AddComponent<Image>();
        bar->Progress_Text = GameObject::Create("text")->AddComponent<Text>();
        view = GameObject::Create("view")->AddComponent<Camera>();
        view->transform()->SetPosition({0, 0, -5});
        surface = Box("surface", {0, 0, 0}, Eraser::kCleanableLayer);
        auto* material = surface->GetComponent<MeshRenderer>()->sharedMaterial().get();
        material->SetTexture("_ColorTex", std::make_shared<Texture>("albedo", 512, 512));
        auto* masks = GameObject::Create("masks")->AddComponent<ResetMask>();
        masks->surfaces = {surface->GetComponent<MeshRenderer>()};
        masks->maskSize = 512;
        masks->Awake();  // added before its surfaces were set
        // Taken only after the second Awake: the first found no surfaces and so had no mask to
        // give. The pointer is borrowed from the component's list.
        mask = masks->Mask.front().get();
    }
    // A thin slab facing the camera. Each box gets its own material, so a texture set on one does
    // not show up on another.
    GameObject* Box(const std::string& name, glm::vec3 at, int layer) {
        GameObject* box = GameObject::Create(name);
        box->SetLayer(layer);
        box->transform()->SetPosition(at);
        box->transform()->SetLocalScale({2, 2, 0.1f});
        box->AddComponent<BoxCollider>();
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>(name));
        return box;
    }
    // The brush, stamper and counter, as the scene puts them on one object.
    GameObject* Wiper(float brushSize, int maxFill) {
        GameObject* wiper = GameObject::Create("wiper");
        auto* brush = wiper->AddComponent<Eraser>();
        brush->camera = view->gameObject();
        brush->brush = GameObject::Create("cloth");
        brush->BrushSize = brushSize;
        wiper->AddComponent<MaskCamera>();
        // maxFill is the number of clean texels that makes 100 percent: at 10000, one percent is
        // 100 texels.
        wiper->AddComponent<MaskFillAmount>()->maxFill = maxFill;
        return wiper;
    }
    // The finger stays where it went down: no Moved is fed, so the touch is simply held for the
    // given frames and lifted at the same point.
    void Touch(glm::vec3 world, int frames) {
        const glm::vec3 screen = view->WorldToScreenPoint(world);
        Input::FeedTouch(1, TouchPhase::Began, {screen.x, screen.y});
        Frames(frames);
        Input::FeedTouch(1, TouchPhase::Ended, {screen.x, screen.y});
        Frames(1);
    }

    NC_UIManager* ui() const { return NC_UIManager::Instance(); }
    Cleaning_Progress_Handler* bar = nullptr;
    Camera* view = nullptr;
    GameObject* surface = nullptr;
    AlphaTexture* mask = nullptr;
};

TEST_F(Wiping, AStrokeOnTheSurfaceStampsASquareOfTheSizeTheBrushGives) {
    struct Case {
        float brushSize;
        int side;  // texels of the stamped square's side on the 512-wide mask
    } cases[] = {{4, 64}, {2, 128}, {8, 32}};
    // The side is 256 divided by the brush size, so a larger number gives a smaller stamp: 256 / 4
    // = 64, 256 / 2 = 128, 256 / 8 = 32.
    for (const Case c : cases) {
        mask->Fill(0);
        // Measured against the whole mask, even the largest stamp is 128 * 128 = 16384 of 262144
        // texels, or 6.25 percent, far from ending the wiping.
        GameObject* wiper = Wiper(c.brushSize, 512 * 512);
        Frames(1);
        // Held for three frames on one point, the brush may stamp the same square again, which
        // leaves the count as it is.
        Touch({0, 0, 0}, 3);
        EXPECT_EQ(mask->CountAtLeast(MaskFillAmount::kCleanAlpha), c.side * c.side) << "brush " << c.brushSize;
        EXPECT_EQ(mask->At(256, 256), 255) << "centred on the touched point";
        wiper->SetActive(false);
        // Removed before the next round makes its own, so that two brushes do not answer one
        // touch.
        DestroyImmediate(wiper);
    }
}

TEST_F(Wiping, ATouchOffTheCleanableLayerMovesTheBrushButStampsNothing) {
    Box("shelf", {0, 0, -1}, 0);  // in front of the surface, on the default layer
    GameObject* wiper = Wiper(4, 512 * 512);
    const glm::vec3 clothAt = wiper->GetComponent<Eraser>()->brush->transform()->position();
    Frames(1);
    // Shelf and surface lie on one line from the camera, so a cast that looked for the cleanable
    // layer alone would go through the shelf and stamp the surface behind it.
    Touch({0, 0, -1}, 5);
    // Counting from alpha 1 catches even a faint mark.
    EXPECT_EQ(mask->CountAtLeast(1), 0);
    EXPECT_FALSE(wiper->GetComponent<Eraser>()->texturecord.has_value());
    EXPECT_NE(wiper->GetComponent<Eraser>()->brush->transform()->position(), clothAt);
}

TEST_F(Wiping, MoreThanNinetySixPercentOfMaxFillEndsTheWipingAndCleansTheWhole) {
    struct Case {
        int maxFill, clean;
        float percent;
        bool done;
    } cases[] = {{10000, 9600, 96, false}, {10000, 9601, 100, true}, {10000, 5000, 50, false}, {0, 0, 100, true}};
    for (const Case c : cases) {
        GameObject* wiper = Wiper(4, c.maxFill);
        mask->Fill(0);
        // Together the two fills make the exact count: 9600 is 18 full rows of 512, or 9216, plus
        // 384 texels in the 19th. Their overlap does no harm, as a texel filled twice is still one
        // clean texel.
        mask->FillRect(0, 0, c.clean % 512, c.clean / 512 + 1, 255);  // the last row's part
        mask->FillRect(0, 0, 512, c.clean / 512, 255);
        auto* counter = wiper->GetComponent<MaskFillAmount>();
        // Called directly, so the half-second wait plays no part.
        counter->Count();
        EXPECT_FLOAT_EQ(counter->fillpercent, c.percent) << c.clean << " of " << c.maxFill;
        EXPECT_EQ(wiper->GetComponent<Eraser>()->enabled(), !c.done) << c.clean << " of " << c.maxFill;
        EXPECT_FLOAT_EQ(bar->Current_Value, c.percent);
        Frames(1);
        // Compares two truths, so the unfinished cases must also leave the mask less than full.
        EXPECT_EQ(mask->CountAtLeast(255) == 512 * 512, c.done) << "the whole mask clean once done";
        DestroyImmediate(wiper);
    }
}

TEST_F(Wiping, TheCounterCountsEveryHalfSecondOfGameTimeAfterAFirstWait) {
    GameObject* wiper = Wiper(4, 512 * 512);
    auto* counter = wiper->GetComponent<MaskFillAmount>();
    Frames(1);  // the stamper's first frame makes the mask dirty
    mask->FillRect(0, 0, 512, 256, 255);
    Frames(26);  // 0.45 s: not yet
    EXPECT_FLOAT_EQ(bar->Current_Value, 0);
    // 33 frames, or 0.55 s, have now run, just past the first count.
    Frames(6);
    EXPECT_FLOAT_EQ(counter->fillpercent, 50);
    EXPECT_TRUE(ui()->canvas_dialog->activeSelf());
    // Emptied before the pause, so any count made during its 120 frames would show as a drop from
    // 50 to 0.
    mask->Fill(0);
    Time::SetTimeScale(0);
    Frames(120);
    EXPECT_FLOAT_EQ(counter->fillpercent, 50) << "paused, nothing is counted";
    Time::SetTimeScale(1);
    // With the 33 frames before the pause this makes 66, or 1.1 s of game time, past the second
    // count at one second.
    Frames(33);
    EXPECT_FLOAT_EQ(counter->fillpercent, 0);
}

TEST_F(Wiping, TheBarShowsWholeNumbersNeverRunsBackAndCompletesOncePerEnabling) {
    int completions = 0;
    bar->Progress_Complete_Event.AddListener([&] { ++completions; });
    // The fraction is cut off, not rounded: 33.7 shows as 33, not 34.
    bar->Update_Progress(33.7f);
    std::vector<float> shown;
    // Each frame of the run is recorded, so a fraction or a step backwards on the way would be
    // caught, not only a wrong end.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        shown.push_back(bar->last_Value);
    }
    for (float v : shown) EXPECT_EQ(v, std::trunc(v));
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_EQ(bar->last_Value, 33);
    EXPECT_EQ(bar->Progress_Text->text, "33%");
    bar->Update_Progress(20);
    Frames(40);
    EXPECT_EQ(bar->last_Value, 33) << "a lower count leaves the bar where it is";
    Time::SetTimeScale(0);
    // Given during the pause, the new value is kept and the bar runs to it once time moves again.
    bar->Update_Progress(100);
    Frames(40);
    EXPECT_EQ(bar->last_Value, 33) << "paused, the bar stands still";
    Time::SetTimeScale(1);
    Frames(60);
    EXPECT_EQ(bar->last_Value, 100);
    EXPECT_FLOAT_EQ(bar->Fillabe_Image->fillAmount(), 1);
    // A value above 100 on an already full bar must not complete it a second time.
    bar->Update_Progress(104);
    Frames(60);
    EXPECT_EQ(completions, 1);
    // Switching the object off and on is what arms the completion again; another full value alone
    // does not.
    bar->gameObject()->SetActive(false);
    bar->gameObject()->SetActive(true);
    bar->Update_Progress(100);
    Frames(60);
    EXPECT_EQ(completions, 2) << "once again after the bar is enabled anew";
}

TEST_F(Wiping, TheChoreSwingsHomeAfterAFullBarAndCallsItsCallbackOnce) {
    GameObject* root = GameObject::Create("chore");
    auto* chore = root->AddComponent<C_02_L_11_Fridge_Cleaning>();
    chore->Dirty_Fridge = GameObject::Create("dirty");
    chore->Reach_Fridge_Collider = GameObject::Create("reach");
    chore->Reach_Fridge_Collider->AddComponent<BoxCollider>();
    chore->Fridge_Cleaning = GameObject::Create("closeUp");
    chore->Complete_Particles = GameObject::Create("party");
    chore->Complete_Particles->SetActive(false);
    chore->rotating_Obj = GameObject::Create("turning");
    chore->rotating_Obj->AddComponent<AutoRotate>()->Speed = {0, 90, 0};
    Frames(1);
    int done = 0;
    chore->Step_01_Reached_Fridge([&] { ++done; });
    EXPECT_FALSE(chore->Dirty_Fridge->activeSelf());
    EXPECT_FALSE(chore->Reach_Fridge_Collider->activeSelf());
    EXPECT_TRUE(ui()->cleaningProgressHandler->activeSelf());
    // A single listener is what ties the bar to the chore; a second would call the end twice.
    EXPECT_EQ(bar->Progress_Complete_Event.listenerCount(), 1);
    Frames(30);  // the object turns while wiped
    bar->Update_Progress(100);
    // The bar takes 30 of these frames and the one-second swing the other 30. The 40 below go past
    // its 60th.
    Frames(60);  // the bar's run of half a second, then half the swing
    EXPECT_EQ(done, 0) << "the swing home takes a second";
    Frames(40);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(chore->Complete_Particles->activeSelf());
    const glm::quat r = chore->rotating_Obj->transform()->rotation();
    // The identity turn is written with w first. A quaternion and its negative are the same turn,
    // so the absolute value is compared.
    EXPECT_NEAR(std::abs(glm::dot(r, glm::quat(1, 0, 0, 0))), 1, 1e-4) << "back at its starting turn";
    // Two more seconds, in which a repeated callback would show.
    Frames(120);
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace wm::test
