// The kitchen's pickups on the real house: the kid's breakfast from the toaster to the table,
// what each pickup accepts in hand and what it starts, shows, hides and lights, one table per
// group of pickups.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "chapters/house/MsgArray.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "player/IPickable.h"
#include "support/HouseSceneFixture.h"

namespace {

using VC = VariableConstants;
using wm::GameObject;

class KitchenPickups : public wm::test::HouseSceneFixture {
protected:
    static ReferenceManager* house() { return ReferenceManager::Instance(); }
    static void Use(std::string_view name) {
        auto* pickable = Named(name) ? Named(name)->GetComponent<IPickable>() : nullptr;
        ASSERT_NE(pickable, nullptr) << name << " takes no use";
        pickable->PickUpItem();
    }
    static bool Shown(std::string_view name) { return Named(name) && Named(name)->activeInHierarchy(); }
    static bool Usable(std::string_view name) {
        auto* collider = Named(name) ? Named(name)->GetComponent<wm::Collider>() : nullptr;
        return collider && collider->enabled();
    }
    static std::string Instruction() { return house()->currentTaskMsg ? house()->currentTaskMsg->text : ""; }
    static std::string Step(int n) {
        return MsgArray::Instance()->taskMsgList[static_cast<size_t>(house()->currentLevel)][static_cast<size_t>(n)];
    }
    static std::string Held() { return house()->HasBabyItem && house()->BabyItem ? house()->BabyItem->name() : ""; }
    static std::string Glowing() {
        const int id = ReferenceManager::previous_glow_id;
        const auto& slots = house()->highlightedObjects;
        return id >= 0 && id < static_cast<int>(slots.size()) && slots[static_cast<size_t>(id)]
                   ? slots[static_cast<size_t>(id)]->name()
                   : "";
    }
    void Play(int type) {
        house()->InitLevel(type, true);
        house()->OnMsgPositiveBtnClick();
        Frames(2);
    }
};

// ---- the kid's breakfast ----------------------------------------------------------------------------

TEST_F(KitchenPickups, TheBreakfastGoesFromTheToasterThroughBothSpreadsToTheKidAtTheTable) {
    Play(VC::LEVEL_MAKE_BREAKFAST_FOR_KID);
    EXPECT_TRUE(Shown("JamTable")) << "the jam stands on the table, not behind the fridge's locked door";
    EXPECT_FALSE(Shown("Jam"));
    EXPECT_EQ(Glowing(), "Toaster");
    struct Use_ {
        const char* object;
        int frames;            // to let its chore run
        const char* held;      // what the hand holds after it
        int step;              // the step text shown after it, -1 the opening one
        const char* glowing;   // what lights the next use
        std::vector<const char*> shown, hidden;
    };
    const Use_ road[] = {
        {"Toaster", 200, "", -1, "toast1", {"toast1", "toast2"}, {}},
        {"toast1", 2, "toast1", 1, "ButterJar", {"Toast1Hand"}, {"toast1"}},
        {"ButterJar", 200, "toast1", 2, "JellyJar", {"ButterSpread", "ButterSpoon"}, {"ButterSpoonHand"}},
        {"JellyJar", 200, "toast1", 3, "toast2", {"JellySpread", "JellySpoon"}, {"JellySpoonHand"}},
        {"toast2", 2, "toast2", 4, "DiningTableTop", {"Toast1Hand", "Toast2Hand"}, {"toast2"}},
        {"DiningTableTop", 2, "", 5, "", {"BreadPlate", "ToastSliceKidsHand"}, {"Toast1Hand"}},
    };
    for (const Use_& u : road) {
        SCOPED_TRACE(u.object);
        Use(u.object);
        Frames(u.frames);
        EXPECT_EQ(Held(), u.held);
        if (u.step >= 0) EXPECT_EQ(Instruction(), Step(u.step));
        if (*u.glowing) EXPECT_EQ(Glowing(), u.glowing);
        for (const char* name : u.shown) EXPECT_TRUE(Shown(name)) << name;
        for (const char* name : u.hidden) EXPECT_FALSE(Shown(name)) << name;
    }
    EXPECT_TRUE(house()->is_kid_eating);
    Frames(400);  // five seconds of eating
    EXPECT_TRUE(house()->has_kid_eated);
    EXPECT_TRUE(house()->is_current_level_completed);
}

}  // namespace
