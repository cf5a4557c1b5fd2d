// The house controller's water chores on a bare controller: the kitchen sink's wash, the
// three hand basins, the tub, soap, shampoo and shower, soaping the plates, cleaning the pee
// and the floors, the washing machine and the baby put back in its cradle.

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "player/Baby.h"
#include "player/HandAnimEvents.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using RM = ReferenceManager;

// Far in x from the chores' poses, which lie between about -7.8 and -16, so both a move to a pose
// and the return from it show clearly.
constexpr glm::vec3 kStart{1, 1.3f, 2};

// Each prop gets a material of its own, so fading or blending one object can't show up on another.
// The collider is there because the chores switch use on and off through it.
wm::GameObject* Prop(const char* name, bool active = true) {
    wm::GameObject* o = wm::GameObject::Create(name);
    o->AddComponent<wm::MeshRenderer>()->SetSharedMaterial(std::make_shared<wm::Material>());
    o->AddComponent<wm::BoxCollider>();
    o->SetActive(active);
    return o;
}

// Reads the collider alone: an object can be shown and still not be usable, as the sponge is after
// the last plate.
bool Usable(const wm::Ref<wm::GameObject>& o) { return o->GetComponent<wm::Collider>()->enabled(); }

std::shared_ptr<wm::Material> MaterialOf(wm::GameObject* o) { return o->GetComponent<wm::Renderer>()->material(); }

void SetTransparency(const wm::Ref<wm::Renderer>& r, float value) { r->material()->SetFloat("_Transparency", value); }

// Water that runs only when a chore turns it on.
wm::ParticleSystem* Water(const char* name) {
    auto* water = wm::GameObject::Create(name)->AddComponent<wm::ParticleSystem>();
    water->main.playOnAwake = false;
    water->Stop();
    return water;
}

// The controller gets only the objects that its chores touch. Tests that need a clean start for
// each row reset the runtime and call SetUp again inside their loop, so SetUp must be able to run
// more than once in a test.
class BathingChores : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        wm::Application::SetPaths(dir, WENDMOOR_SOURCE_DIR);
        house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        texts = wm::GameObject::Create("Texts")->AddComponent<MsgArray>();
        house->currentTaskMsg = wm::GameObject::Create("Task")->AddComponent<wm::Text>();
        house->CFCanvas = wm::GameObject::Create("Cover");
        house->CFCanvas->SetActive(false);
        house->ProgressPanel = wm::GameObject::Create("Bar");
        house->ProgressPanel->SetActive(false);
        wm::GameObject* hands = wm::GameObject::Create("Hands");
        house->handsAnim = hands->AddComponent<wm::Animator>();
        // The chores show themselves through this controller's bool parameters, which Hands()
        // reads back.
        house->handsAnim->SetController(wm::AnimatorController::Load("hands"));
        hands->AddComponent<HandAnimEvents>();
        house->hands_body = Prop("HandsBody");
        house->fpsPlayer = wm::GameObject::Create("FPS Player");
        house->fpsPlayer->transform()->SetPosition(kStart);
        house->prevFpsPosition = wm::GameObject::Create("PrevFpsPosition");
        // The x of a pose gives away its index: entry 0 is at -10, entry 1 at -11 and entry 6 at
        // -16. A test that expects x to be -14 is therefore asking for entry 4.
        for (int i = 0; i < 7; ++i)
            house->fpsAnimTransforms.push_back({{-10.0f - i, 1.3f, -9.0f}, {30, -90, 0}, {0, 0, 0}});
        // All paths start hidden, so one that shows has been turned on by a chore. The highest
        // index the tests ask for is 28.
        for (int i = 0; i < 50; ++i) house->levelPaths.push_back(Prop("Path", false));
        // The frame runs before the texts are replaced, so nothing done to the list in that frame
        // can undo the replacement.
        Frames(1);
        // Step n of every level type reads "step n".
        for (auto& row : texts->taskMsgList) {
            row.clear();
            // Twelve entries cover the highest index expected here, step 10, and the text itself
            // tells which index the controller chose.
            for (int n = 0; n < 12; ++n) row.push_back("step " + std::to_string(n));
        }
    }
    std::string Step() const { return house->currentTaskMsg->text; }
    glm::vec3 Player() const { return house->fpsPlayer->transform()->position(); }
    bool Hands(const char* parameter) const { return house->handsAnim->GetBool(parameter); }
    bool PathShown(int id) const { return house->levelPaths[static_cast<size_t>(id)]->activeSelf(); }
    // The division is cut to whole frames and may land just under the exact count, so one frame is
    // added: 2 s gives at least 120 frames at the usual length. A test that checks just before a
    // limit has to leave room for that extra frame.
    void Seconds(float s, float dt = 1.0f / 60) { Frames(static_cast<int>(s / dt) + 1, dt); }

    // The baby lies in the tub, its face and body showing the clean texture.
    void BabyInTub(int levelType) {
        house->currentLevel = levelType;
        // The soap refuses to start without this flag, so it is part of the set-up rather than of
        // a test.
        house->isBabyInTub = true;
        house->babyWashRoomFace = Prop("Face");
        house->babyWashroomBody = Prop("Body");
        // The two names tell the looks apart: the soap puts on the second and the shower brings
        // back the first.
        house->faceTexture1 = "baby_clean";
        house->faceTexture2 = "baby_soapy";
        house->shampooWashroom = Prop("shampoo");
        house->showerWashroom = Prop("Shower");
        // Hidden at first, so that seeing it active shows that the shower has started.
        house->showerWater = Prop("ShowerWater", false);
        house->showerWater->AddComponent<wm::ParticleSystem>();
        house->showerHand = Prop("ShowerHand");
        house->baby_hairs_shampoo = Prop("ShampooHair");
        // The object and the renderer field must belong to the same prop. The tests set or read
        // the look through either one, and two different props would hide a change. The bad hair
        // below is tied together in the same way.
        house->baby_hairs_shampooRendrer = house->baby_hairs_shampoo->GetComponent<wm::Renderer>();
        house->babyBadHairRendrer = Prop("BadHair")->GetComponent<wm::Renderer>();
        house->baby_bad_hair_whasroom = house->babyBadHairRendrer->gameObject();
        wm::GameObject* holder = Prop("SoapHolder");
        house->soapWashroom2 = Prop("Soap2");
        // When the soaping is done it is the holder's collider that goes off, reached through the
        // soap's parent, so the soap needs a parent that has one.
        house->soapWashroom2->transform()->SetParent(holder->transform());
        // Both start unusable. The bath unlocks them in turn, and a collider found on later proves
        // that the step before it did so.
        VC::EnableCollider(house->shampooWashroom.get(), false);
        VC::EnableCollider(house->showerWashroom.get(), false);
    }
    // A face without a texture reads as an empty name instead of failing on a null pointer.
    std::string FaceTexture() const {
        auto texture = MaterialOf(house->babyWashRoomFace.get())->mainTexture();
        return texture ? texture->name() : "";
    }

    ReferenceManager* house = nullptr;
    MsgArray* texts = nullptr;
};

// ---- the kitchen sink -----------------------------------------------------------------------------

TEST_F(BathingChores, TheSinkWashRunsInItsPoseAndTheCleanItemEndsItWhereThePlayerStood) {
    struct Case {
        int levelType;
        const char* handsPlay;  // the hands' parameter the wash plays
    };
    const Case cases[] = {{VC::LEVEL_FEEDER_SIMPLE, "isWashing"}, {VC::LEVEL_WASH_PLATES, "isBabyPicking"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        // Both rows share one controller, and the first leaves isWashed true. Without clearing it,
        // the second row's press would not start a wash.
        house->currentLevel = c.levelType;
        house->isWashable = true;
        house->isWashed = false;
        house->tapWater = Water("Tap");
        // The same button method starts and ends the wash: with a washable item that is not yet
        // clean it starts, and with a clean item while the wash runs it ends.
        house->OnbtnClicked();
        EXPECT_TRUE(Hands(c.handsPlay));
        EXPECT_TRUE(house->tapWater->isPlaying());
        EXPECT_TRUE(house->ProgressPanel->activeSelf());
        EXPECT_NEAR(Player().x, -10.46089f, 1e-4f) << "at the sink";
        // The water reaches the item: the bar fills at half a bar a second, then the item is clean.
        int completions = 0;
        // The callback stands in for the item: it marks itself clean and presses again from inside
        // the completion, so the wash must be able to end there. Counting the calls shows that it
        // fires once.
        house->ShowWasingProgress(nullptr, [&](float) {
            ++completions;
            house->isWashed = true;
            house->OnbtnClicked();
        });
        // At half a bar a second the fill takes 2 s, or about 120 frames. This stops at 114 or
        // 115, and the next wait goes past the end.
        Seconds(1.9f);
        EXPECT_EQ(completions, 0);
        Seconds(0.2f);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(Hands(c.handsPlay));
        EXPECT_FALSE(house->tapWater->isPlaying());
        EXPECT_FALSE(house->ProgressPanel->activeSelf());
        EXPECT_NEAR(glm::distance(Player(), kStart), 0, 1e-4f) << "back where he stood";
    }
}

TEST_F(BathingChores, TheSinkRefusesWhatItCannotWashAndASecondPressDoesNotStartOver) {
    house->currentLevel = VC::LEVEL_FEEDER_SIMPLE;
    house->tapWater = Water("Tap");
    // A clean item ends a wash only if one is running. Here none is, so the press must neither
    // start the water nor move the player.
    house->isWashed = true;  // clean, but no wash plays
    house->OnbtnClicked();
    house->isWashed = false;  // not washable
    house->OnbtnClicked();
    EXPECT_FALSE(house->tapWater->isPlaying());
    EXPECT_EQ(Player(), kStart);

    house->isWashable = true;
    house->OnbtnClicked();
    Seconds(0.5f);
    house->ShowWasingProgress(nullptr, nullptr);
    Seconds(0.5f);
    // About a quarter of the bar is full after half a second. A press that started the wash over
    // would send this back to zero.
    const float filled = house->progress;
    house->OnbtnClicked();
    EXPECT_FLOAT_EQ(house->progress, filled) << "the fill goes on";
    house->isWashed = true;
    // If the press in mid-wash had saved the player's place again, the saved place would be the
    // sink, and this ending would leave him there.
    house->OnbtnClicked();
    EXPECT_NEAR(glm::distance(Player(), kStart), 0, 1e-4f) << "the one saved place is the one before the wash";
}

// ---- the hand basins ------------------------------------------------------------------------------

TEST_F(BathingChores, EachBasinWashesTheHandsInTwoAndAHalfSecondsAndTheLevelGoesOn) {
    struct Basin {
        std::function<void(RM&)> start;
        // A pointer to member lets one loop fill and read a different water field for each basin.
        wm::Ref<wm::ParticleSystem> RM::*water;
        float x;  // where the basin's pose puts the player
    };
    // The third basin takes its pose from the numbered table, where -13 is entry 3. The other two
    // x values are not in that table.
    const Basin basins[] = {{[](RM& h) { h.StartWashHandAnim(); }, &RM::hose2, -7.797273f},
                            {[](RM& h) { h.StartWashHandAnim2(); }, &RM::tapWater, -10.46089f},
                            {[](RM& h) { h.StartWashHandAnim3(); }, &RM::hose3, -13.0f}};
    struct Level {
        int type;
        const char* step;
        int path;  // -1: the level completes
    };
    const Level levels[] = {{VC::LEVEL_DIAPER_CHANGE_SIMPLE, "step 3", 8}, {VC::LEVEL_DIAPER_AND_POWDER, "step 3", 8},
                            {VC::LEVEL_DIAPER_AND_WASH_BABY, "step 3", 15}, {VC::LEVEL_CHICKEN_OVEN, "step 1", 28},
                            {VC::LEVEL_MOTHER_POOP_SIMPLE, "Done!", -1}};
    for (size_t i = 0; i < std::size(levels); ++i) {
        // Five levels are spread over three basins in the order 0, 1, 2, 0, 1, so each basin is
        // used without running all fifteen pairs.
        const Basin& basin = basins[i % std::size(basins)];
        const Level& level = levels[i];
        SCOPED_TRACE(level.type);
        house->currentLevel = level.type;
        // The controller is shared by all rows, and a basin refuses hands that are already clean,
        // so the last row's result has to be cleared first.
        house->isHandWashed = house->is_current_level_completed = false;
        house->*basin.water = Water("Basin");
        basin.start(*house);
        EXPECT_TRUE(Hands("isWashing"));
        EXPECT_TRUE((house->*basin.water)->isPlaying());
        EXPECT_NEAR(Player().x, basin.x, 1e-4f);
        // Half of the 2.5 s wash, so the blend on the hands stands at 1.25 / 2.5 = 0.5. The second
        // wait brings the total to at least 2.55 s, just past the end.
        Seconds(1.25f);
        EXPECT_NEAR(MaterialOf(house->hands_body.get())->GetFloat("_Blend"), 0.5f, 0.02f) << "half clean";
        EXPECT_FALSE(house->isHandWashed);
        Seconds(1.3f);
        EXPECT_TRUE(house->isHandWashed);
        EXPECT_FLOAT_EQ(MaterialOf(house->hands_body.get())->GetFloat("_Blend"), 1);
        EXPECT_FALSE((house->*basin.water)->isPlaying());
        EXPECT_FALSE(Hands("isWashing"));
        EXPECT_NEAR(glm::distance(Player(), kStart), 0, 1e-4f);
        EXPECT_EQ(Step(), level.step);
        if (level.path >= 0) {
            EXPECT_TRUE(PathShown(level.path));
        }
        // The level that has no next path is the one that completes, and the others must stay
        // open.
        EXPECT_EQ(house->is_current_level_completed, level.path < 0);
    }
}

TEST_F(BathingChores, TheBasinsRefuseFullHandsCleanHandsAndHandsWithoutTheirAnimator) {
    const std::function<void(RM&)> refusals[] = {
        [](RM& h) { h.HasBabyItem = true; },
        [](RM& h) { h.isHandWashed = true; },
        [](RM& h) { h.handsAnim = nullptr; },
    };
    for (const auto& refuse : refusals) {
        // The world is built anew for each refusal, so the condition set by one row can't be the
        // reason why the next one is refused.
        wm::Runtime::ResetAll();
        SetUp();
        refuse(*house);
        house->StartWashHandAnim();
        // A refusal has to leave no trace at all: no running flag, no bar and no move to the
        // basin.
        EXPECT_FALSE(house->isWashingHand);
        EXPECT_FALSE(house->ProgressPanel->activeSelf());
        EXPECT_EQ(Player(), kStart);
    }
}

// ---- the tub --------------------------------------------------------------------------------------

TEST_F(BathingChores, TheTubFillsBySevenThousandthsAFrameEvenWhilePausedInTheTwoFillingLevels) {
    struct Case {
        int levelType;
        float dt;
        bool fills;
    };
    const Case cases[] = {{VC::LEVEL_DIAPER_AND_WASH_BABY, 1.0f / 60, true},
                          {VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, 1.0f / 30, true},
                          {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, 1.0f / 60, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        wm::Runtime::ResetAll();
        SetUp();
        house->currentLevel = c.levelType;
        house->tubWater = wm::GameObject::Create("TubWater");
        // The start height matters for the numbers below. Sixty frames at 0.007 add 0.42, which
        // takes the water from -1.74 to -1.32.
        house->tubWater->transform()->SetLocalPosition({0, -1.74f, 0});
        house->runningWaterTub = Water("Running");
        // Stays on for the whole row, so all of the rise measured here happens during the pause.
        house->isPaused = true;
        house->startTubWaterAnim();
        EXPECT_EQ(house->runningWaterTub->isPlaying(), c.fills);
        Frames(60, c.dt);  // a frame's rise, whatever the frame's length
        EXPECT_NEAR(house->tubWater->transform()->localPosition().y, c.fills ? -1.74f + 0.42f : -1.74f, 1e-3f);
        // After 69 frames the water has risen 0.483 and is not yet full. After 73 it has risen
        // 0.511 and is, so the brim lies between the two. The row with frames twice as long needs
        // the same count, as the rise goes by frames and not by time.
        Frames(9, c.dt);
        EXPECT_FALSE(house->isTubFilled) << "still below the brim";
        Frames(4, c.dt);
        EXPECT_EQ(house->isTubFilled, c.fills);
        // Holds for all rows: the filling levels have finished by now, and the third never began.
        EXPECT_FALSE(house->startTubFilling);
        EXPECT_FALSE(house->runningWaterTub->isPlaying());
    }
}

TEST_F(BathingChores, AFullTubIsNotFilledAgain) {
    house->currentLevel = VC::LEVEL_DIAPER_AND_WASH_BABY;
    // The level is one that does fill, so the full tub is what stops the start.
    house->isTubFilled = true;
    house->startTubWaterAnim();
    EXPECT_FALSE(house->startTubFilling);
}

// ---- soap, shampoo and shower ---------------------------------------------------------------------

TEST_F(BathingChores, TheBabyIsSoapedShampooedAndShoweredInTurnEachInItsTime) {
    BabyInTub(VC::LEVEL_DIAPER_AND_WASH_BABY);
    house->baby = wm::GameObject::Create("Baby");
    wm::Animator* cradleBaby = house->baby->AddComponent<wm::Animator>();
    cradleBaby->SetController(wm::AnimatorController::Load("baby"));
    cradleBaby->SetBool("isLaughing", true);  // left over from a toy level before the bath
    house->StartSoapAnim();
    EXPECT_TRUE(Hands("isSoaping"));
    EXPECT_NEAR(Player().x, -11.0f, 1e-4f) << "the soap pose";
    // Called while the soaping still runs. It must be refused, as hasSoaped is set only when the
    // soap's 2 s are over.
    house->StartShampooAnim();  // not yet soaped
    EXPECT_FALSE(house->isUsingShampoo);
    Seconds(2.05f);
    EXPECT_TRUE(house->hasSoaped);
    EXPECT_EQ(FaceTexture(), "baby_soapy");
    EXPECT_EQ(Step(), "step 8");
    // Finishing a step hands use on to the next: the shampoo's collider comes on as the soap
    // holder's goes off. The same happens between shampoo and shower below.
    EXPECT_TRUE(Usable(house->shampooWashroom));
    EXPECT_FALSE(Usable(house->soapWashroom2->transform()->parent()->gameObject()));
    EXPECT_NEAR(glm::distance(Player(), kStart), 0, 1e-4f);

    house->StartShampooAnim();
    EXPECT_TRUE(Hands("isShampoo"));
    EXPECT_NEAR(Player().x, -12.0f, 1e-4f) << "the shampoo place";
    Seconds(1.5f);
    // The lather's value falls by 0.35 a second, so after 1.5 s it is 1 - 0.525 = 0.475. It
    // reaches zero after about 2.86 s, and the next wait goes just past that.
    EXPECT_NEAR(MaterialOf(house->baby_hairs_shampoo.get())->GetFloat("_Transparency"), 1 - 0.35f * 1.5f, 0.02f);
    Seconds(1.45f);
    EXPECT_TRUE(house->hasShampooed);
    EXPECT_EQ(Step(), "step 9");
    EXPECT_FALSE(Usable(house->shampooWashroom));
    EXPECT_TRUE(Usable(house->showerWashroom));

    house->StartShowerAnim();
    EXPECT_TRUE(house->showerWater->activeSelf());
    // The shower is still running a little after 2.9 s and must be done by the end of the short
    // wait that follows.
    Seconds(2.9f);
    EXPECT_FALSE(house->hasShowered);
    Seconds(0.1f);
    EXPECT_TRUE(house->hasShowered);
    EXPECT_TRUE(house->hasBabyBathed);
    EXPECT_EQ(Step(), "step 10");
    EXPECT_EQ(FaceTexture(), "baby_clean");
    EXPECT_FALSE(house->baby_bad_hair_whasroom->activeSelf());
    // The lather is taken away through its colour's alpha, while the bad hair is switched off as
    // an object.
    EXPECT_FLOAT_EQ(MaterialOf(house->baby_hairs_shampoo.get())->GetColor("_Color").a, 0);
    EXPECT_FALSE(Usable(house->showerWashroom));
    EXPECT_FALSE(house->showerHand->activeSelf());
    EXPECT_FALSE(Hands("isShowering"));
    EXPECT_FALSE(cradleBaby->GetBool("isLaughing")) << "the bathed baby goes back to the cradle calm";
    EXPECT_NEAR(glm::distance(Player(), kStart), 0, 1e-4f);
}

TEST_F(BathingChores, ThePoopAndPeeBathsGoFromSoapStraightToTheShower) {
    struct Case {
        int levelType;
        const char* soaped;
        const char* showered;
    };
    const Case cases[] = {{VC::LEVEL_WASH_BABY_AND_CLEAN_POOP, "step 3", "step 4"},
                          {VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, "step 4", "step 5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        wm::Runtime::ResetAll();
        SetUp();
        BabyInTub(c.levelType);
        house->StartSoapAnim();
        Seconds(2.05f);
        EXPECT_EQ(Step(), c.soaped);
        // The soap's end sets this flag itself. That one flag lets the shower start and makes the
        // shampoo refuse, so these baths need no further exception in either start.
        EXPECT_TRUE(house->hasShampooed) << "no shampoo in this bath";
        EXPECT_TRUE(Usable(house->showerWashroom));
        house->StartShampooAnim();
        EXPECT_FALSE(house->isUsingShampoo);
        house->StartShowerAnim();
        Seconds(3.0f);
        EXPECT_EQ(Step(), c.showered);
        EXPECT_TRUE(house->hasBabyBathed);
    }
}

TEST_F(BathingChores, TheBathStandsStillWhilePausedAndOutsideTheBathLevels) {
    struct Case {
        int levelType;
        bool paused;
    };
    const Case cases[] = {{VC::LEVEL_DIAPER_AND_WASH_BABY, true}, {VC::LEVEL_WASH_CLOTHES_SIMPLE, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType);
        wm::Runtime::ResetAll();
        SetUp();
        BabyInTub(c.levelType);
        house->StartSoapAnim();
        // The pause comes after the start, so the soap is already running in both rows. What is
        // tested is that its bar does not move, not that the start is refused.
        house->isPaused = c.paused;
        Seconds(3);
        EXPECT_FLOAT_EQ(house->progress, 0);
        // The soap stays in progress rather than being cancelled, so it is still waiting when the
        // 3 s are over.
        EXPECT_TRUE(house->isSoaping);
    }
}

TEST_F(BathingChores, TheBathStartsRefuseOutOfTurn) {
    struct Case {
        const char* what;
        std::function<void(RM&)> state, start;
        // Names the flag that the refused start would have set, so one check serves soap, shampoo
        // and shower.
        bool RM::*running;
    };
    const auto soap = [](RM& h) { h.StartSoapAnim(); };
    const auto shampoo = [](RM& h) { h.StartShampooAnim(); };
    const auto shower = [](RM& h) { h.StartShowerAnim(); };
    const Case cases[] = {
        {"soap without the hands' animator", [](RM& h) { h.handsAnim = nullptr; }, soap, &RM::isSoaping},
        {"soap with the baby out of the tub", [](RM& h) { h.isBabyInTub = false; }, soap, &RM::isSoaping},
        {"soap twice", [](RM& h) { h.hasSoaped = true; }, soap, &RM::isSoaping},
        {"shampoo before the soap", [](RM&) {}, shampoo, &RM::isUsingShampoo},
        {"shower before the shampoo", [](RM& h) { h.hasSoaped = true; }, shower, &RM::isShowering},
        {"shower twice", [](RM& h) { h.hasShampooed = h.hasShowered = true; }, shower, &RM::isShowering},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        wm::Runtime::ResetAll();
        SetUp();
        // The row's state is applied after this set-up, because the set-up itself puts the baby in
        // the tub and would undo the row that takes him out.
        BabyInTub(VC::LEVEL_DIAPER_AND_WASH_BABY);
        c.state(*house);
        c.start(*house);
        EXPECT_FALSE(house->*c.running);
        EXPECT_FALSE(house->ProgressPanel->activeSelf());
        EXPECT_EQ(Player(), kStart);
    }
}

// ---- plates ---------------------------------------------------------------------------------------

TEST_F(BathingChores, TheHandsSoapEachPlateIntoTheRackAndAfterTheLastTheSpongeGoesBack) {
    house->currentLevel = VC::LEVEL_WASH_PLATES;
    // The two lists are matched by index: taking soap plate n hides it, and finishing it shows
    // wash plate n in the rack.
    house->plates_for_soap = {Prop("Soap0"), Prop("Soap1")};
    house->plates_for_wash = {Prop("Wash0", false), Prop("Wash1", false)};
    house->plate_hand_left = Prop("Left", false);
    house->plate_wash = Prop("WashPoint", false);
    VC::EnableCollider(house->plate_wash.get(), false);
    house->plate_soap = Prop("SoapPoint");
    house->sponge = Prop("sponge", false);
    house->sponge_hand = Prop("SpongeHand");
    house->soapy_bubbles = Water("Bubbles");
    // The sponge counts as the item in hand. The hand must be freed after the last plate and not
    // before.
    house->HasBabyItem = true;
    auto* events = house->handsAnim->GetComponent<HandAnimEvents>();

    // Set by hand, since the events are fired directly here and no tap starts the pose. This makes
    // its clearing at the end of the plate visible.
    house->handsAnim->SetBool("isPlateSoap", true);
    // The events are called by name, so the route from the event's name to the controller is
    // tested along with its effect.
    events->CallByName("OnPlateSoapPick");
    EXPECT_FALSE(house->plates_for_soap[0]->activeSelf());
    EXPECT_TRUE(house->plate_hand_left->activeSelf());
    EXPECT_FALSE(house->soapy_bubbles->isPlaying());
    Seconds(0.55f);
    EXPECT_TRUE(house->soapy_bubbles->isPlaying()) << "the bubbles follow half a second later";
    events->CallByName("OnPlateSoapFinish");
    EXPECT_TRUE(house->plates_for_wash[0]->activeSelf());
    EXPECT_FALSE(house->plate_hand_left->activeSelf());
    EXPECT_EQ(Step(), "step 3");
    EXPECT_FALSE(house->all_plates_soaped);
    EXPECT_FALSE(Hands("isPlateSoap")) << "the pose ends, so the next plate plays it again";

    // No time passes between the two events, so the finish can't depend on the delayed bubbles
    // having started.
    events->CallByName("OnPlateSoapPick");
    events->CallByName("OnPlateSoapFinish");
    EXPECT_TRUE(house->plates_for_wash[1]->activeSelf());
    EXPECT_EQ(Step(), "step 4");
    EXPECT_TRUE(house->all_plates_soaped);
    // The counter has run through both plates and goes back to 0, so it is again a valid index
    // into the plate lists.
    EXPECT_EQ(house->current_plate_id, 0);
    EXPECT_FALSE(house->HasBabyItem);
    EXPECT_TRUE(house->sponge->activeSelf());
    EXPECT_FALSE(Usable(house->sponge));
    // The work moves on from soaping to washing: the wash point can now be used and the soap point
    // disappears.
    EXPECT_TRUE(Usable(house->plate_wash));
    EXPECT_FALSE(house->plate_soap->activeSelf());
}

TEST_F(BathingChores, PlateEventsWithoutTheirPlateChangeNothing) {
    house->plates_for_soap = {Prop("Soap0")};
    house->plates_for_wash = {Prop("Wash0", false)};
    // The counter is still 0, so the plate just finished would be number -1. The event has to stop
    // before it uses that as an index.
    house->OnPlateFinishEvent();  // no plate was taken
    EXPECT_FALSE(house->plates_for_wash[0]->activeSelf());
    // With one plate in the list, index 1 is already past its end, so the pick must neither read
    // it nor count further.
    house->current_plate_id = 1;  // every plate taken
    house->OnPlateSoapPick();
    EXPECT_EQ(house->current_plate_id, 1);
}

// ---- pee and floors -------------------------------------------------------------------------------

TEST_F(BathingChores, TheFloorIsCleanedInFourSecondsInTheSpotsPose) {
    struct Case {
        int levelType;
        int spot;
        float poseX;
        bool completes;  // else the spot counts and the instruction moves on
    };
    // The poses are table entries: -14 is entry 4, -15 entry 5, -16 entry 6 and -10 entry 0. The
    // level counts as well as the spot: spot 3 gets entry 4 in the pee level but entry 6 when the
    // home is cleaned.
    const Case cases[] = {{VC::LEVEL_WASH_BABY_AND_CLEAN_PEE, 3, -14, true},
                          {VC::LEVEL_CLEAN_HOME, 1, -15, false},
                          {VC::LEVEL_CLEAN_HOME, 2, -14, false},
                          {VC::LEVEL_CLEAN_HOME, 3, -16, false},
                          {VC::LEVEL_CLEAN_HOME, 7, -10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelType * 10 + c.spot);
        wm::Runtime::ResetAll();
        SetUp();
        house->currentLevel = c.levelType;
        house->clothes_id = c.spot;
        // The pee level cleans the object in baby_pee and the home level the one in BabyItem, so
        // the same prop is put into the field that the row's level reads.
        wm::GameObject* spot = Prop("Pee");
        (c.completes ? house->baby_pee : house->BabyItem) = spot;
        house->PlayPeeCleanAnim(true);
        EXPECT_TRUE(Hands("is_cleaning_floor"));
        EXPECT_NEAR(Player().x, c.poseX, 1e-4f);
        // Half of the 4 s, so the bar is at 0.5 and the alpha at 1 - 0.5. A use that started over
        // would push the bar back to zero.
        Seconds(2);
        EXPECT_NEAR(MaterialOf(spot)->GetColor("_Color").a, 0.5f, 0.02f) << "the pee fades";
        house->PlayPeeCleanAnim(true);  // a second use does not start over
        EXPECT_NEAR(house->progress, 0.5f, 0.02f);
        Seconds(2.05f);
        EXPECT_TRUE(house->has_cleaned_pee);
        EXPECT_FALSE(spot->activeSelf());
        // The spot is hidden as an object and its colour made solid again, so it would not come
        // back invisible when it is next shown.
        EXPECT_FLOAT_EQ(MaterialOf(spot)->GetColor("_Color").a, 1);
        EXPECT_TRUE(Hands("isPickingCleanMachin"));
        EXPECT_NEAR(glm::distance(Player(), kStart), 0, 1e-4f);
        EXPECT_EQ(house->is_current_level_completed, c.completes);
        EXPECT_EQ(house->ProgressPanel->activeSelf(), c.completes) << "the pee level leaves its bar shown";
        // The home level counts its cleaned spots, one for this row, while the pee level completes
        // without touching the counter.
        EXPECT_EQ(house->home_clean_counter, c.completes ? 0 : 1);
    }
}

// ---- the washing machine --------------------------------------------------------------------------

TEST_F(BathingChores, TheMachineWashesForFiveSecondsAndCompletesTheLevelOnce) {
    wm::GameObject* machine = wm::GameObject::Create("Machine");
    house->WMSwitchAnim = machine->AddComponent<wm::Animator>();
    wm::GameObject* drum = wm::GameObject::Create("Drum");
    house->VMRotatorAnim = drum->AddComponent<wm::Animator>();
    // Both animators need only a controller with an isOpen parameter. On the drum, true means that
    // it turns.
    for (auto* a : {house->WMSwitchAnim.get(), house->VMRotatorAnim.get()})
        a->SetController(wm::AnimatorController::Load("house_door"));
    house->StartWMPlayAnim();
    EXPECT_TRUE(house->VMRotatorAnim->GetBool("isOpen"));
    Seconds(2.5f);
    // The two waits add up to about 4.95 s, and their extra frames still keep them under 5 s. The
    // short third wait crosses the limit, whereas a restart here would have moved the end to about
    // 7.5 s.
    house->StartWMPlayAnim();  // the start button while it runs
    Seconds(2.45f);
    EXPECT_FALSE(house->hasClothesWashed) << "the run is not started over";
    Seconds(0.1f);
    EXPECT_TRUE(house->hasClothesWashed);
    EXPECT_TRUE(house->is_current_level_completed);
    EXPECT_FALSE(house->VMRotatorAnim->GetBool("isOpen")) << "the drum stops";
    EXPECT_TRUE(house->WMSwitchAnim->GetBool("isOpen"));
    // The run has ended, so hasClothesWashed is what refuses this press.
    house->StartWMPlayAnim();
    EXPECT_FALSE(house->isPlayingWM) << "washed clothes are not washed again";
}

// ---- the cradle -----------------------------------------------------------------------------------

TEST_F(BathingChores, TheBabyGoesBackToItsCradlePoseWithItsAnimationsStopped) {
    house->baby = wm::GameObject::Create("Baby");
    auto* baby = house->baby->AddComponent<Baby>();
    baby->babyAnimator = house->baby->AddComponent<wm::Animator>();
    baby->babyAnimator->SetController(wm::AnimatorController::Load("baby"));
    // Position, rotation and scale in that order. The scale differs from 1, so the check below
    // shows that the size is restored too.
    baby->transform1 = {{-8, 0.9f, -19}, {0, 90, 0}, {0.5f, 0.5f, 0.5f}};
    Frames(1);
    baby->babyAnimator->SetBool("isSitIdl", true);
    house->MoveBabytoCradle();
    EXPECT_EQ(house->baby->transform()->position(), glm::vec3(-8, 0.9f, -19));
    EXPECT_EQ(house->baby->transform()->localScale(), glm::vec3(0.5f));
    EXPECT_FALSE(baby->babyAnimator->GetBool("isSitIdl"));
    // Clearing the sitting flag is not all: the animator itself goes off for a moment and is back
    // on within a quarter of a second.
    EXPECT_FALSE(baby->babyAnimator->enabled());
    Seconds(0.25f);
    EXPECT_TRUE(baby->babyAnimator->enabled()) << "its animator comes back on";
}

// ---- the reset ------------------------------------------------------------------------------------

TEST_F(BathingChores, TheResetPutsTheBathsLooksAndWatersBackAndFreesTheSinkOfAWashCutShort) {
    BabyInTub(VC::LEVEL_DIAPER_AND_WASH_BABY);
    house->StartSoapAnim();
    Seconds(2.05f);
    house->soapyBubbles = Water("Bubbles");
    house->soapyBubbles->Play();
    // Neither value is an end value, so the reset has to write both: the lather goes back to 1 and
    // the bad hair to 0.
    SetTransparency(house->baby_hairs_shampooRendrer, 0.3f);
    SetTransparency(house->babyBadHairRendrer, 0.6f);
    house->isWashable = true;
    house->tapWater = Water("Tap");
    house->OnbtnClicked();  // the level ends with the water running

    house->ResetAllObjects();
    EXPECT_EQ(FaceTexture(), "baby_clean");
    EXPECT_FALSE(house->baby_bad_hair_whasroom->activeSelf());
    EXPECT_FLOAT_EQ(MaterialOf(house->baby_hairs_shampoo.get())->GetFloat("_Transparency"), 1);
    EXPECT_FLOAT_EQ(house->babyBadHairRendrer->material()->GetFloat("_Transparency"), 0);
    EXPECT_FALSE(house->soapyBubbles->isPlaying());
    EXPECT_FALSE(house->tapWater->isPlaying());
    // If the reset had left the cut-off wash marked as running, this press would count as a second
    // one during a wash and would not turn the water on.
    house->isWashable = true;
    house->OnbtnClicked();
    EXPECT_TRUE(house->tapWater->isPlaying()) << "the next level's wash starts";
}

// ---- in the house ---------------------------------------------------------------------------------

class BathingInTheHouse : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal failure in the base only leaves the base's own SetUp, so this one has to stop as
        // well before it uses a house that may not be there.
        if (HasFatalFailure()) return;
        house = ReferenceManager::Instance();
        house->currentLevel = VC::LEVEL_DIAPER_AND_WASH_BABY;
    }
    glm::vec3 Player() const { return house->fpsPlayer->transform()->position(); }
    ReferenceManager* house = nullptr;
};

TEST_F(BathingInTheHouse, TheBathroomBasinWashesTheHandsWithItsWaterAndTheHandsLook) {
    const glm::vec3 start = Player();
    house->StartWashHandAnim();
    ASSERT_TRUE(house->isWashingHand) << "the hands have their animator";
    EXPECT_TRUE(house->hose2->isPlaying());
    EXPECT_TRUE(house->HandsWashObject->activeSelf());
    EXPECT_TRUE(house->handsAnim->GetBool("isWashing"));
    EXPECT_NEAR(Player().x, -7.797273f, 1e-3f);
    // At sixty frames a second this is about 2.67 s, just over the 2.5 s that a wash takes.
    Frames(160);
    EXPECT_TRUE(house->isHandWashed);
    EXPECT_FALSE(house->hose2->isPlaying());
    EXPECT_FALSE(house->HandsWashObject->activeSelf());
    EXPECT_NEAR(glm::distance(Player(), start), 0, 1e-3f);
    EXPECT_TRUE(house->levelPaths[15]->activeSelf());
}

TEST_F(BathingInTheHouse, TheBabyInTheTubTakesTheSoapyLookAndTheShowerWashesItOff) {
    house->isBabyInTub = true;
    house->StartSoapAnim();
    ASSERT_TRUE(house->isSoaping);
    EXPECT_TRUE(house->soapyBubbles->isPlaying());
    // About 2.08 s, just past the soap's 2 s.
    Frames(125);
    ASSERT_TRUE(house->hasSoaped);
    auto face = house->babyWashRoomFace->GetComponent<wm::Renderer>()->material()->mainTexture();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->name(), house->faceTexture2);
    // Set by hand to skip the shampoo, which this level would otherwise ask for before it lets the
    // shower start.
    house->hasShampooed = true;
    house->StartShowerAnim();
    EXPECT_TRUE(house->showerWater->activeSelf());
    Frames(180);
    EXPECT_TRUE(house->hasBabyBathed);
    EXPECT_EQ(house->babyWashRoomFace->GetComponent<wm::Renderer>()->material()->mainTexture()->name(),
              house->faceTexture1);
}

}  // namespace
