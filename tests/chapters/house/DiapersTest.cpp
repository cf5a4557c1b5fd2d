// The diaper chores on the house scene: the dirty diaper pulled off the baby and thrown in
// the bin, the clean one taken from the drawer (and refused out of order) and put on, which
// completes the simple change and, once powdered, the powder level; the bin's poop drop; the
// baby's outfits from the wardrobe.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapters/house/ClothPickup.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/IPickable.h"
#include "services/AnalyticsManager.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

// Both texts are compared with the dialog character by character, so they have to match the
// wording the house shows exactly.
constexpr const char* kBinFirst = "Pull Of diaper and throw it in the trash bin first.";
constexpr const char* kWashFirst = "Wash Hands first.";

// Drives the chores by calling the scene objects' own PickUpItem, then reads the result back from
// the house controller, the renderers, the colliders and the hint materials. Nothing here aims or
// walks, so distance and line of sight play no part in these tests.
class Diapers : public wm::test::HouseSceneFixture {
protected:
    void SetUp() override {
        HouseSceneFixture::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so without this
        // check the rest would go on with a house that did not load.
        if (HasFatalFailure()) return;
        VC::current_level_id = 1;  // the chapter's second level: hints glow
    }
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    // Calls the pickup directly, whatever state the object's collider is in; a test that cares
    // whether the player could reach the object asks Usable as well. The ASSERT leaves only this
    // helper, so the calling test runs on after a missing object.
    static void Use(std::string_view name) {
        auto* pickable = Named(name) ? Named(name)->GetComponent<IPickable>() : nullptr;
        ASSERT_NE(pickable, nullptr) << name << " takes no use";
        pickable->PickUpItem();
    }
    // A missing object or one without a collider counts as not usable.
    static bool Usable(std::string_view name) {
        auto* c = Named(name) ? Named(name)->GetComponent<wm::Collider>() : nullptr;
        return c && c->enabled();
    }
    // Reads the object's own switch, so a parent that is switched off does not matter here.
    static bool Shown(std::string_view name) { return Named(name) && Named(name)->activeSelf(); }
    static wm::Renderer* RendererOf(std::string_view name) {
        return Named(name) ? Named(name)->GetComponent<wm::Renderer>() : nullptr;
    }
    // The meaning of the blend depends on the object: on the diapers 1 is dirty and 0 is clean,
    // while on the hands 1 is clean and 0 is dirty. The object must exist and have a renderer, as
    // nothing is checked for null.
    static float Blend(std::string_view name) { return RendererOf(name)->material()->GetFloat("_Blend"); }
    // A slot of highlightedObjects counts as glowing when the first renderer of its target carries
    // a material named DecayMaterial. An empty slot, a target without the setting or an empty
    // renderer list gives false; the slot number itself is not range-checked.
    static bool Glows(int slot) {
        auto* target = house()->highlightedObjects[static_cast<size_t>(slot)].get();
        auto* setting = target ? target->GetComponent<GlowingMaterial_Setting>() : nullptr;
        if (!setting || setting->all_Renders.empty() || !setting->all_Renders[0]) return false;
        const auto& list = setting->all_Renders[0]->sharedMaterials();
        return std::any_of(list.begin(), list.end(), [](const auto& m) { return m && m->name == "DecayMaterial"; });
    }
    static std::string Instruction() { return house()->currentTaskMsg ? house()->currentTaskMsg->text : ""; }
    static bool DialogShown() { return house()->mgsDialog && house()->mgsDialog->activeSelf(); }
    // Gives an empty string while the dialog is closed, which lets the table of refusals below
    // expect "no dialog" as just another text.
    static std::string DialogText() { return DialogShown() && house()->msgTxt ? house()->msgTxt->text : ""; }
    // Presses the dialog's positive button and checks that it closed, so that the next case cannot
    // read a text left over from this one.
    static void CloseDialog() {
        house()->OnMsgPositiveBtnClick();
        EXPECT_FALSE(DialogShown());
    }
    // The hands' throw clip lets go of the diaper and it flies into the bin.
    static void ThrowLands() { Frames(70); }
    static void Frames(int n) { wm::test::EngineFixture::Frames(n); }
    // Clears the events after the level has started, so pendingEvents holds only what the test's
    // own uses add.
    void Start(int type) {
        house()->InitLevel(type, true);
        VC::pendingEvents.clear();
    }
    // The clean diaper from the drawer, once the drawer is open.
    static void TakeClean(std::string_view name = "Diapper") {
        // A use on an open drawer would ask it to shut, so it is used only while its flag says it
        // is closed.
        if (!house()->drawerAnim->GetBool("isOpen")) Use("Drawer");
        Use(name);
    }
};

TEST_F(Diapers, TheSimpleChangeRunsFromThePullOffThroughTheBinToTheCleanDiaperAndCompletes) {
    GameObject* analytics = GameObject::Create("Analytics");
    analytics->AddComponent<AnalyticsManager>();
    Start(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    // Whatever the log holds up to the level's start lies below this index and is left out of the
    // comparison at the end.
    const size_t logged = wm::AnalyticsLog::Since(0).size();
    // The hints walk through the slots in the order of the chore: 5 for the baby's diaper, 13 for
    // the bin, 3 for the drawer, 4 for the diapers inside it, then 5 again to put the clean one
    // on.
    ASSERT_TRUE(Glows(5)) << "the baby's diaper glows first";

    Use("DiapperCrib");
    EXPECT_TRUE(house()->isBabyNaked && house()->hasBabyDiaper && house()->HasBabyItem);
    EXPECT_TRUE(Shown("DiapperHand"));
    EXPECT_EQ(Blend("DiapperHand"), 1) << "the diaper in hand is the dirty one";
    // Only the renderer goes off, not the object, because the same object takes the later use that
    // puts the clean diaper on.
    EXPECT_FALSE(RendererOf("DiapperCrib")->enabled());
    EXPECT_EQ(Blend("HandsBody"), 1) << "the simple change keeps the hands clean";
    EXPECT_TRUE(Glows(13)) << "then the bin";
    EXPECT_EQ(Instruction(), "Go to the bathroom and throw diaper in trash bin");

    // The bin's collider and the next hint change in the use itself, while the thrown flag and the
    // empty hands are checked only after the flight.
    Use("TrashBin");
    EXPECT_FALSE(Usable("TrashBin")) << "the bin takes one diaper a level";
    EXPECT_TRUE(Glows(3)) << "then the drawer";
    ThrowLands();
    EXPECT_TRUE(house()->isThrownToBasket);
    EXPECT_FALSE(house()->HasBabyItem);

    Use("Drawer");
    EXPECT_TRUE(Glows(4)) << "then the diapers in the open drawer";
    // No washing stands between the bin and this use: the simple change left the hands clean, and
    // the diaper is accepted straight away.
    Use("Diapper");
    EXPECT_FALSE(Shown("Diapper"));
    EXPECT_TRUE(house()->hasBabyDiaper && house()->isDiaperCleen);
    EXPECT_EQ(Blend("DiapperHand"), 0);
    EXPECT_FALSE(house()->drawerAnim->GetBool("isOpen")) << "the drawer closes behind the diaper";
    // The tint's alpha tells the last two stages apart: 0 while the clean diaper is still in hand,
    // 1 once the baby wears it.
    EXPECT_EQ(RendererOf("DiapperCrib")->material()->GetColor("_Tint").a, 0) << "the baby waits for it";
    EXPECT_TRUE(Glows(5));
    EXPECT_EQ(Instruction(), "Wear it to the baby");

    // The same object as in the first step; with a clean diaper in hand the use dresses the baby
    // and clears all three flags at once.
    Use("DiapperCrib");
    EXPECT_FALSE(house()->isBabyNaked || house()->hasBabyDiaper || house()->HasBabyItem);
    EXPECT_FALSE(Shown("DiapperHand"));
    EXPECT_TRUE(RendererOf("DiapperCrib")->enabled());
    EXPECT_EQ(RendererOf("DiapperCrib")->material()->GetColor("_Tint").a, 1);
    EXPECT_EQ(Blend("DiapperCrib"), 0) << "the baby wears the clean one";
    EXPECT_FALSE(Glows(5));
    EXPECT_TRUE(house()->is_current_level_completed);

    // These events are only looked for, in no particular order, while the design events below must
    // match in order and number. Opening the drawer adds a pending event but no design event,
    // hence four names here and three there.
    for (const char* event : {"L2_RemovedDirtyDiaper", "L2_DiaperInDustBin", "L2_DrawerOpened", "L2_PickedNewDiaper"})
        EXPECT_NE(std::find(VC::pendingEvents.begin(), VC::pendingEvents.end(), event), VC::pendingEvents.end())
            << event;
    std::vector<std::string> design;
    const auto events = wm::AnalyticsLog::Since(0);
    for (size_t i = logged; i < events.size(); ++i)
        if (events[i].value("kind", "") == "design") design.push_back(events[i].value("name", ""));
    EXPECT_EQ(design, (std::vector<std::string>{"Chapter1:PullDiaper", "Chapter1:ThrowDiaperInBin",
                                                "Chapter1:PickCleanDiaper"}));
}

TEST_F(Diapers, ACleanDiaperOutOfOrderOpensTheErrorDialogAndLeavesTheHandsEmpty) {
    struct Case {
        const char* when;
        bool naked, thrown, washed;
        const char* text;  // empty: refused without a dialog
    };
    // The first row breaks several conditions at once and still expects the bin's text, so the bin
    // is asked about before the hands. The last row has a baby already wearing a diaper and is
    // refused silently.
    const Case cases[] = {
        {"the dirty diaper still on", false, false, false, kBinFirst},
        {"pulled off, not in the bin", true, false, true, kBinFirst},
        {"in the bin, hands dirty", true, true, false, kWashFirst},
        {"in the bin and washed, diaper on again", false, true, true, ""},
    };
    for (const Case& c : cases) {
        Start(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
        // The flags are written after the level's start, so that its setup cannot overwrite them.
        house()->isBabyNaked = c.naked;
        house()->isThrownToBasket = c.thrown;
        house()->isHandWashed = c.washed;
        TakeClean("Diapper1");
        EXPECT_EQ(DialogText(), c.text) << c.when;
        EXPECT_FALSE(house()->HasBabyItem) << c.when;
        EXPECT_FALSE(house()->isDiaperCleen) << c.when;
        EXPECT_TRUE(Shown("Diapper1")) << c.when << ": the diaper stays in the drawer";
        if (DialogShown()) CloseDialog();
    }
}

TEST_F(Diapers, HoldingSomethingElseTheDiapersAndTheBinDoNothing) {
    Start(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    // The flag and the item itself are set separately, so both are needed to make the hands look
    // full.
    house()->HasBabyItem = true;
    house()->SetBabyItem(Named("Choosni"));
    Use("DiapperCrib");
    EXPECT_FALSE(house()->isBabyNaked);
    EXPECT_EQ(house()->GetBabyItem(), Named("Choosni"));
    Use("TrashBin");
    EXPECT_TRUE(Usable("TrashBin")) << "nothing thrown";
    EXPECT_EQ(house()->basketTarget.get(), nullptr);
}

TEST_F(Diapers, TheBinAimsTheThrowAtItsFirstChildAndGuidesToTheWashbasinOutsideTheSimpleChange) {
    Start(VC::LEVEL_DIAPER_AND_POWDER);
    Use("DiapperCrib");
    EXPECT_EQ(Blend("HandsBody"), 0) << "pulling it off here dirties the hands";
    Use("TrashBin");
    GameObject* bin = Named("TrashBin");
    // Checked before GetChild(0), which needs at least one child.
    ASSERT_GT(bin->transform()->childCount(), 0);
    // The target is already set in the use, before any frame of the throw has run.
    EXPECT_EQ(house()->basketTarget.get(), bin->transform()->GetChild(0));
    EXPECT_TRUE(Glows(6));
    EXPECT_TRUE(VC::pendingEvents.empty()) << "the simple change's events only";
}

TEST_F(Diapers, TheSecondCleanDiaperPutsTheFirstBack) {
    Start(VC::LEVEL_DIAPER_CHANGE_SIMPLE);
    // These are the three conditions that the refusal table above shows a clean diaper to need.
    house()->isBabyNaked = house()->isThrownToBasket = house()->isHandWashed = true;
    TakeClean("Diapper");
    TakeClean("Diapper2");
    // Diapper1 was never touched; it is checked to show that the swap puts back just the diaper
    // that was held.
    EXPECT_TRUE(Shown("Diapper") && Shown("Diapper1"));
    EXPECT_FALSE(Shown("Diapper2")) << "the one now in hand";
    EXPECT_EQ(house()->GetBabyItem(), Named("Diapper2"));
}

TEST_F(Diapers, ThePowderLevelCompletesOnlyOncePowdered) {
    for (bool powdered : {false, true}) {
        Start(VC::LEVEL_DIAPER_AND_POWDER);
        Use("DiapperCrib");
        Use("TrashBin");
        ThrowLands();
        // Pulling the diaper off dirties the hands in this level, so the washing is stood in for
        // by its flag; otherwise the clean diaper would be refused.
        house()->isHandWashed = true;
        house()->isPowderd = powdered;
        // Puts the powder in the hand, so that taking the diaper has something to put back.
        Named("PowderHand")->SetActive(true);
        TakeClean();
        EXPECT_TRUE(Shown("Powder")) << "the powder goes back";
        EXPECT_FALSE(Shown("PowderHand"));
        EXPECT_FALSE(Usable("Powder"));
        Use("DiapperCrib");
        EXPECT_FALSE(house()->isBabyNaked) << "the diaper fits either way";
        EXPECT_EQ(house()->is_current_level_completed, powdered);
    }
}

TEST_F(Diapers, TheBinTakesThePoopOnTheTrayWithTheHandsDroppingMotion) {
    Start(VC::LEVEL_WASH_BABY_AND_CLEAN_POOP);
    // The tray is filled by flag rather than by playing the cleaning. With it full the bin's use
    // drops the poop, and unlike a thrown diaper this leaves the bin's collider on.
    house()->hasPoopInTray = true;
    house()->handsAnim->SetBool("isPickingDusttray", true);
    Use("TrashBin");
    EXPECT_TRUE(house()->isDropingPoop);
    EXPECT_FALSE(house()->handsAnim->GetBool("isPickingDusttray"));
    EXPECT_TRUE(house()->handsAnim->GetBool("isPickingPoop"));
    EXPECT_TRUE(Usable("TrashBin"));
}

TEST_F(Diapers, OutfitsAreTakenOnlyOncePowderedAndDiaperedAndASwapReturnsTheFirst) {
    Start(VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES);
    Use("wardrobe_dr");
    ASSERT_TRUE(Shown("Clothes1"));
    struct Case {
        const char* when;
        bool powdered, naked;
    };
    // Each row breaks exactly one condition: the first lacks only the powder, the second only the
    // diaper.
    for (const Case& c : {Case{"not powdered", false, false}, Case{"powdered, diaper off", true, true}}) {
        house()->isPowderd = c.powdered;
        house()->isBabyNaked = c.naked;
        Use("Clothes1");
        EXPECT_TRUE(Shown("Clothes1")) << c.when;
        EXPECT_FALSE(house()->hasBabyClothes) << c.when;
    }

    house()->isPowderd = true;
    house()->isBabyNaked = false;
    Use("Clothes1");
    EXPECT_FALSE(Shown("Clothes1"));
    EXPECT_TRUE(Shown("ClothesHand1"));
    EXPECT_TRUE(house()->hasBabyClothes);
    EXPECT_TRUE(Usable("FaceCollider"));
    // The default of -1 tells "nothing saved" apart from the first outfit, whose id is 0.
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, -1), 0);
    EXPECT_EQ(Instruction(), "wear these clothes to the baby");

    Use("Clothes3");
    EXPECT_TRUE(Shown("Clothes1")) << "the first outfit is back in the wardrobe";
    EXPECT_FALSE(Shown("ClothesHand1"));
    EXPECT_FALSE(Shown("Clothes3"));
    EXPECT_TRUE(Shown("ClothesHand3"));
    EXPECT_FALSE(Usable("DiapperCollider"));
    EXPECT_EQ(house()->clothes_id, 2);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, -1), 2);
}

TEST_F(Diapers, AnOutfitIdBeyondTheHandsOutfitsIsRefusedWithAnError) {
    Start(VC::LEVEL_POWDER_AND_DIAPER_AND_CLOTHES);
    Use("wardrobe_dr");
    house()->isPowderd = true;
    // Ids count from 0, so Clothes1 saves 0 and Clothes3 saves 2; 3 is one past the last outfit
    // the hands have.
    Named("Clothes2")->GetComponent<ClothPickup>()->clothes_id = 3;
    Use("Clothes2");
    EXPECT_TRUE(Shown("Clothes2"));
    EXPECT_FALSE(house()->hasBabyClothes || house()->HasBabyItem);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::CLOTHES_ID, -1), -1) << "no outfit saved";
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const std::string& line) { return line.find("no outfit 3") != std::string::npos; }));
}

}  // namespace
