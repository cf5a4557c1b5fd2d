// The volumes at the house's doors: the door pair's inside/outside state and the kitchen
// door's story moments, on small scenes that hold only what each reads.

#include <string>
#include <vector>

#include "chapters/house/MomEnterKitchen.h"
#include "chapters/house/MomHouseInOutTrigger.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/Kid.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "support/PrefsFixture.h"

namespace {

using VC = VariableConstants;
using Door = MomHouseInOutTrigger;

// Supplies two colliders that differ only in their object's name, so what a volume does for one
// and not the other rests on that name. The tests call OnTriggerEnter() directly, which keeps
// physics stepping and body placement out of the results.
class RoomTriggers : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        player = wm::GameObject::Create("FPS Player")->AddComponent<wm::BoxCollider>();
        stranger = wm::GameObject::Create("Kid")->AddComponent<wm::BoxCollider>();
    }
    wm::BoxCollider* player = nullptr;
    wm::BoxCollider* stranger = nullptr;
};

// ---- the house door --------------------------------------------------------------------------

class HouseDoor : public RoomTriggers {
protected:
    // Creation order matters: the outer volume comes last and therefore ends up as Door::Instance.
    // The frame at the end lets both volumes start, which hides the exterior that was created
    // visible.
    void SetUp() override {
        RoomTriggers::SetUp();
        exterior = wm::GameObject::Create("HomeExterior");
        inner = Volume("DoorInner", Door::kInner);
        outer = Volume("DoorOuter", Door::kOuter);
        Frames(1);
    }
    // The id and the exterior are set after the component is added but before any frame runs, so
    // they are in place when the volume starts.
    Door* Volume(const char* name, int id) {
        auto* door = wm::GameObject::Create(name)->AddComponent<Door>();
        door->id = id;
        door->home_exterier = exterior;
        return door;
    }
    wm::GameObject* exterior = nullptr;
    Door* inner = nullptr;
    Door* outer = nullptr;
};

TEST_F(HouseDoor, StartsInsideWithTheExteriorHiddenAndTheLastVolumeAsInstance) {
    EXPECT_TRUE(Door::is_player_in_the_house);
    EXPECT_FALSE(exterior->activeSelf());
    EXPECT_EQ(Door::Instance.get(), outer);
}

TEST_F(HouseDoor, OnlyACompletedCrossingMovesTheMother) {
    struct Case {
        const char* walk;  // i: the inner volume, o: the outer one
        bool inside, innerFlag, outerFlag;
    };
    // The first volume entered raises its flag, and entering the other one completes the crossing
    // and clears both. Traced for "iooi": i raises the inner flag, o moves her out and clears it,
    // the second o raises the outer flag, and the last i brings her in with both flags down.
    // Entering the inner volume twice only lowers its flag again.
    const Case cases[] = {
        {"", true, false, false},
        {"i", true, true, false},
        {"io", false, false, false},
        {"ioo", false, false, true},  // out, then a step back into the outer volume
        {"ii", true, false, false},   // turned back in the doorway
        {"iooi", true, false, false},  // out and back in
        {"oi", true, false, false},   // from outside while already inside: stays inside
        {"ioio", false, false, false},
    };
    for (const Case& c : cases) {
        // The flags and the inside state are static and shared by both volumes, so they would
        // carry over from one walk to the next. The exterior is an object of the scene and is put
        // back separately.
        Door::Reset();
        exterior->SetActive(false);
        for (const char* s = c.walk; *s; ++s) (*s == 'i' ? inner : outer)->OnTriggerEnter(player);
        EXPECT_EQ(Door::is_player_in_the_house, c.inside) << c.walk;
        EXPECT_EQ(Door::is_collider_1_enter, c.innerFlag) << c.walk;
        EXPECT_EQ(Door::is_collider_2_enter, c.outerFlag) << c.walk;
        // The exterior must be visible exactly when she is outside, also after walks that leave a
        // flag raised.
        EXPECT_EQ(exterior->activeSelf(), !c.inside) << c.walk;
    }
}

TEST_F(HouseDoor, IgnoresOthersAndUnknownIds) {
    inner->OnTriggerEnter(stranger);
    // A null collider has to be ignored like a stranger, without being dereferenced.
    outer->OnTriggerEnter(nullptr);
    EXPECT_FALSE(Door::is_collider_1_enter || Door::is_collider_2_enter);
    Door* odd = Volume("DoorOdd", 7);
    // The odd volume is entered both before and after the inner one: the first entry must raise no
    // flag, and the second must not complete or cancel the crossing begun in between.
    odd->OnTriggerEnter(player);
    inner->OnTriggerEnter(player);
    odd->OnTriggerEnter(player);
    EXPECT_TRUE(Door::is_collider_1_enter);
    EXPECT_FALSE(Door::is_collider_2_enter);
    EXPECT_TRUE(Door::is_player_in_the_house);
}

TEST_F(HouseDoor, ForcedStatesAndALevelResetClearAHalfCrossing) {
    inner->OnTriggerEnter(player);
    // Forcing the state has to drop the raised inner flag too; left up, it would make her next
    // entry into the outer volume count as a finished crossing.
    inner->ShowHomeExt();
    EXPECT_FALSE(Door::is_player_in_the_house);
    EXPECT_TRUE(exterior->activeSelf());
    EXPECT_FALSE(Door::is_collider_1_enter);
    outer->OnTriggerEnter(player);
    // Called on the class, since the half crossing belongs to no single volume. It lowers the
    // flags only and does not move her back inside.
    Door::ClearCrossing();
    EXPECT_FALSE(Door::is_collider_2_enter);
    EXPECT_FALSE(Door::is_player_in_the_house);  // the reset keeps where she is
    outer->HideHomeExt();
    EXPECT_TRUE(Door::is_player_in_the_house);
    EXPECT_FALSE(exterior->activeSelf());
}

TEST_F(HouseDoor, WorksWithoutAnExterior) {
    // The exterior is taken away after the first frame, so this covers the crossing itself: the
    // state must change even with nothing to show or hide.
    inner->home_exterier = nullptr;
    outer->home_exterier = nullptr;
    inner->OnTriggerEnter(player);
    outer->OnTriggerEnter(player);
    EXPECT_FALSE(Door::is_player_in_the_house);
}

// ---- the kitchen door and the bus points -------------------------------------------------------

class KitchenDoor : public RoomTriggers {
protected:
    // Builds the least a kitchen volume reads: a started ReferenceManager, a camera below
    // fpsCamera, the objects it may reveal and a kid with an animator to greet with. The bus and
    // the bowl layer begin hidden, so that finding one active proves the volume showed it.
    void SetUp() override {
        RoomTriggers::SetUp();
        house = wm::GameObject::Create("House")->AddComponent<ReferenceManager>();
        house->fpsCamera = wm::GameObject::Create("Look");
        view = wm::GameObject::Create("MainCamera", house->fpsCamera->transform())->AddComponent<wm::Camera>();
        // A starting value the test can recognise, so an untouched far plane is told apart from
        // one set to kFarPlane.
        view->farClipPlane = 40;
        house->school_bus = Hidden("SchoolBus");
        house->bowl_gun_layer = Hidden("BowlGunLayer");
        house->toaster = wm::GameObject::Create("Toaster");
        house->active_kid = wm::GameObject::Create("Kid1");
        kid = house->active_kid->AddComponent<Kid>();
        kid->kidAnimator = house->active_kid->AddComponent<wm::Animator>();
        Frames(1);
    }
    static wm::GameObject* Hidden(const char* name) {
        wm::GameObject* o = wm::GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // The object's name is the volume's only setting: Cube_bus_1, Cube_bus_2 and KitchenDoor each
    // select a different reaction.
    MomEnterKitchen* Volume(const std::string& name) {
        return wm::GameObject::Create(name)->AddComponent<MomEnterKitchen>();
    }
    ReferenceManager* house = nullptr;
    wm::Camera* view = nullptr;
    Kid* kid = nullptr;
};

TEST_F(KitchenDoor, EachLevelsMomentByVolumeAndState) {
    struct Case {
        int level;
        const char* volume;
        bool hasBag, completed;
        bool hides, farPlane, bus, reachedPoint, bowlLayer;
    };
    // In the bag level Cube_bus_1 always hides and widens the view, but brings the bus only while
    // the kid has his bag and the level is unfinished. Cube_bus_2 without the bag stays active, so
    // she can come back to it later, whereas with the bag it records her arrival and hides. The
    // kitchen door reveals the bowl layer and remains in one level, and only hides in the plates
    // level.
    const Case cases[] = {
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "Cube_bus_1", true, false, true, true, true, false, false},
        // before the kid has his bag the point is spent without the bus
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "Cube_bus_1", false, false, true, true, false, false, false},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "Cube_bus_1", true, true, true, true, false, false, false},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "Cube_bus_2", true, false, true, false, false, true, false},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "Cube_bus_2", false, false, false, false, false, false, false},
        {VC::LEVEL_GIVE_SCHOOL_BAG_TO_KID, "KitchenDoor", true, false, false, false, false, false, false},
        {VC::LEVEL_MAKE_CERILAC_SIMPLE, "KitchenDoor", false, false, false, false, false, false, true},
        {VC::LEVEL_WASH_PLATES, "KitchenDoor", false, false, true, false, false, false, false},
        {VC::LEVEL_CHOOSNI_SIMPLE, "Cube_bus_1", false, false, true, true, false, false, false},
        {VC::LEVEL_CHOOSNI_SIMPLE, "Cube_bus_2", false, false, false, false, false, false, false},
        {VC::LEVEL_CHOOSNI_SIMPLE, "KitchenDoor", false, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.level) + " " + c.volume;
        // One house serves all rows, so every value a volume may change is put back first;
        // otherwise a bus shown by the first row would fail the second.
        house->currentLevel = c.level;
        house->has_kid_bag = c.hasBag;
        house->is_current_level_completed = c.completed;
        house->is_mom_reaced_the_point = false;
        house->school_bus->SetActive(false);
        house->bowl_gun_layer->SetActive(false);
        view->farClipPlane = 40;
        // Each row gets a volume of its own, because entering may deactivate it.
        MomEnterKitchen* volume = Volume(c.volume);
        // The stranger goes first, while the volume is still untouched, so a reaction to him would
        // show before the mother's entry can hide it.
        volume->OnTriggerEnter(stranger);
        EXPECT_TRUE(volume->gameObject()->activeSelf()) << label << ": only the mother counts";
        volume->OnTriggerEnter(player);
        EXPECT_EQ(!volume->gameObject()->activeSelf(), c.hides) << label;
        EXPECT_EQ(view->farClipPlane, c.farPlane ? MomEnterKitchen::kFarPlane : 40) << label;
        EXPECT_EQ(house->school_bus->activeSelf(), c.bus) << label;
        EXPECT_EQ(house->is_mom_reaced_the_point, c.reachedPoint) << label;
        EXPECT_EQ(house->bowl_gun_layer->activeSelf(), c.bowlLayer) << label;
    }
}

TEST_F(KitchenDoor, BreakfastGreetsOnlyOnTheFirstEntryAndStartsTheToastWhenNotDone) {
    house->currentLevel = VC::LEVEL_MAKE_BREAKFAST_FOR_KID;
    MomEnterKitchen* volume = Volume("KitchenDoor");
    volume->OnTriggerEnter(player);
    EXPECT_TRUE(house->has_kid_said_hi);
    EXPECT_TRUE(house->isToasting_bread);
    EXPECT_TRUE(house->has_to_change_kid_direction);  // turned to his mother
    EXPECT_TRUE(volume->IsInvoking("PlaySound"));  // refused were it not a name it registers
    EXPECT_TRUE(volume->IsInvoking("ResetkidDirection"));
    EXPECT_TRUE(volume->gameObject()->activeSelf());
    // Six seconds at 60 frames each, enough to pass the 5 s turn back, so both delayed calls have
    // run and nothing is pending.
    Frames(6 * 60);
    EXPECT_FALSE(volume->IsInvoking());
    EXPECT_FALSE(house->has_to_change_kid_direction);  // back to his plate 5 s later

    // The flag is lowered by hand so that a second start of the toast would be visible. The toast
    // is still not done here, so it is the greeting already given that keeps this entry without
    // effect.
    house->isToasting_bread = false;
    volume->OnTriggerEnter(player);
    EXPECT_FALSE(house->isToasting_bread);
    EXPECT_FALSE(volume->IsInvoking());
    EXPECT_FALSE(house->has_to_change_kid_direction);
}

TEST_F(KitchenDoor, BreakfastWithTheToastDoneOnlyGreets) {
    house->currentLevel = VC::LEVEL_MAKE_BREAKFAST_FOR_KID;
    // With the toast done the first entry must still greet, which shows that the greeting does not
    // depend on the toast being started.
    house->hasToasted = true;
    Volume("KitchenDoor")->OnTriggerEnter(player);
    EXPECT_TRUE(house->has_kid_said_hi);
    EXPECT_FALSE(house->isToasting_bread);
}

// Adds no ReferenceManager, so the volume has no house to ask and has to fall back on the shopping
// chapter, or on nothing at all.
class KitchenDoorInTheSupermarket : public RoomTriggers {};

TEST_F(KitchenDoorInTheSupermarket, CompletesTheShoppingInstructionAndHides) {
    auto* shop = wm::GameObject::Create("Shop")->AddComponent<ReferenceManager_Shoping>();
    Frames(1);
    auto* volume = wm::GameObject::Create("Cube_bus_1")->AddComponent<MomEnterKitchen>();
    volume->OnTriggerEnter(stranger);
    EXPECT_TRUE(shop->heard.empty());
    volume->OnTriggerEnter(player);
    // Comparing the whole list proves that the mother's entry was reported once and that nothing
    // else was sent.
    EXPECT_EQ(shop->heard, std::vector<std::string>{"OnInstructionComplete"});
    EXPECT_FALSE(volume->gameObject()->activeSelf());
}

TEST_F(KitchenDoorInTheSupermarket, WithNoChapterOnlyHides) {
    // The same name stays active in some house levels, as with LEVEL_CHOOSNI_SIMPLE; without
    // either chapter it hides whatever it is called.
    auto* volume = wm::GameObject::Create("KitchenDoor")->AddComponent<MomEnterKitchen>();
    volume->OnTriggerEnter(player);
    EXPECT_FALSE(volume->gameObject()->activeSelf());
}

}  // namespace
