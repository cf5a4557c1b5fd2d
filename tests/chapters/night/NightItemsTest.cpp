// The night's usable items: the use table (target or not, by kind, with a scripted end or
// none), the start raised by any item when the step allows it, a static item's doors and
// contents, and a scripted move that puts the player back exactly.

#include <memory>

#include "chapters/night/ItemAbility.h"
#include "chapters/night/ItemAbilityStatic.h"
#include "chapters/night/NC_Commons.h"
#include "chapters/night/NightFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/BoxCollider.h"
#include "player/rig/SmoothMouseLook.h"

namespace wm::test {
namespace {

class NightItems : public NightFixture {
protected:
    void SetUp() override {
        NightFixture::SetUp();
        Build(1, 2);
        manager->InitLevel(0, false);
    }
    // Gives the level's own step and not a copy, so what a test changes through it is what the
    // item's use then reads.
    Instruction& Step0() const { return manager->CurrentLevel()->_instructions[0]; }
};

TEST_F(NightItems, AUseByTargetKindAndEnd) {
    struct Case {
        const char* what;
        bool target;
        Interaction_Type kind;  // the step's for the target, the item's own otherwise
        bool hideCollider;
        bool endListeners;
        bool shown, colliderOn, completed, started, twinShown;
    };
    using K = Interaction_Type;
    // The flags after the kind are, in order, the collider to be hidden, a scripted end, then the
    // five results. In the first row a pickable target vanishes, its twin appears and the step
    // completes by itself. In the second a listener on the end leaves the step open for the script
    // to finish.
    const Case cases[] = {
        // a completed step's target loses its collider as the next step begins
        {"pickable target, no scripted end", true, K::PICKABLE, false, false, false, false, true, true, true},
        {"pickable target, scripted end", true, K::PICKABLE, false, true, false, true, false, true, true},
        {"interactable target keeping its collider", true, K::INTERACTABLE, false, true, true, true, false, true,
         false},
        {"interactable target losing its collider", true, K::INTERACTABLE, true, true, true, false, false, true,
         false},
        {"hidden target, no scripted end", true, K::HIDE_OBJ, false, false, false, false, true, true, false},
        {"pickable other", false, K::PICKABLE, false, false, false, true, false, false, false},
        {"interactable other only clicks", false, K::INTERACTABLE, false, false, true, true, false, false, false},
        {"hidden other", false, K::HIDE_OBJ, false, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        // Puts the level back on its first step, since some of the cases move it on to the second.
        manager->InitLevel(0, false);
        Instruction& step = Step0();
        GameObject* twin = GameObject::Create("twin");
        twin->SetActive(false);
        // The twin starts hidden, so seeing it shown means the use brought it out.
        step.instruction_object_hand = twin;
        step.instruction_type = c.target ? c.kind : K::PICKABLE;
        step.hide_collider = c.hideCollider;
        step.On_Instruct_End.RemoveAllListeners();
        // The listener does nothing, because its presence alone is what tells the item that a
        // script will end the step.
        if (c.endListeners) step.On_Instruct_End.AddListener([] {});
        int starts = 0;
        // The listener below refers to this pass's own counter, so one left from an earlier pass
        // would write to a variable that is gone.
        step.On_Instruct_Start.RemoveAllListeners();
        step.On_Instruct_Start.AddListener([&] { ++starts; });
        GameObject* used = c.target ? step.instruction_object.get() : GameObject::Create("other");
        if (!c.target) used->AddComponent<BoxCollider>();
        // An earlier case may have hidden the step's object, and it must be in sight again before
        // it is used.
        used->SetActive(true);
        // The step's object serves several cases and keeps the ability from the first of them;
        // adding another each time would leave more than one on it.
        auto* item = used->GetComponent<ItemAbility>() ? used->GetComponent<ItemAbility>()
                                                         : used->AddComponent<ItemAbility>();
        // A target's own kind is PICKABLE in every case, so a hidden or interactable result there
        // can come only from the step's kind. For another item the step says PICKABLE and the
        // item's own kind decides.
        item->interaction_Type = c.target ? K::PICKABLE : c.kind;
        item->item_id = 7;
        item->PickUpItem();
        EXPECT_EQ(used->activeSelf(), c.shown) << c.what;
        EXPECT_EQ(used->GetComponent<Collider>()->enabled(), c.colliderOn) << c.what;
        EXPECT_EQ(NC_LevelManager::current_level_instruction == 1, c.completed) << c.what;
        EXPECT_EQ(starts, c.started ? 1 : 0) << c.what;
        EXPECT_EQ(twin->activeSelf(), c.twinShown) << c.what;
        // The use is noted for any item, target or not, so level scripts can ask which one was
        // used last.
        EXPECT_EQ(NC_LevelManager::current_interacted_object.get(), used) << c.what;
        EXPECT_EQ(NC_LevelManager::current_interacted_object_id, 7) << c.what;
        if (!c.target) used->SetActive(false);
    }
}

TEST_F(NightItems, AnyItemRaisesTheStartOnlyWhenTheStepAllowsItAndListens) {
    struct Case {
        bool option, listener;
        int starts;
    };
    // Both conditions are needed: the option without a listener raises nothing, and neither does a
    // listener without the option.
    for (const Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        manager->InitLevel(0, false);
        Instruction& step = Step0();
        step.show_start_event_in_other = c.option;
        // Drops the listener of the case before, which would otherwise count into a variable that
        // no longer exists.
        step.On_Instruct_Start.RemoveAllListeners();
        int starts = 0;
        if (c.listener) step.On_Instruct_Start.AddListener([&] { ++starts; });
        auto* other = GameObject::Create("other")->AddComponent<ItemAbility>();
        other->interaction_Type = Interaction_Type::INTERACTABLE;
        other->PickUpItem();
        EXPECT_EQ(starts, c.starts) << c.option << c.listener;
        EXPECT_EQ(NC_LevelManager::current_level_instruction, 0) << "never completed by another item";
    }
}

// The least a door needs here: the isOpen flag and one state with no way out of it. The tests read
// the flag alone, so no clip has to follow it.
std::shared_ptr<const AnimatorController> DoorController() {
    return AnimatorController::Parse(Json::parse(R"({"name": "Door",
        "parameters": [{"name": "isOpen", "type": "bool"}],
        "clips": [{"name": "Shut", "length": 1}],
        "layers": [{"name": "Base", "states": [{"name": "Shut", "clip": "Shut"}]}]})"));
}

TEST_F(NightItems, AStaticItemFlipsEachDoorAndHidesItsContentsASecondAfterOneCloses) {
    GameObject* wardrobe = GameObject::Create("wardrobe");
    wardrobe->AddComponent<BoxCollider>();
    auto* item = wardrobe->AddComponent<ItemAbilityStatic>();
    std::vector<Animator*> doors;
    // One door starts open and the other shut, so a single click must do both: close the first and
    // open the second. Setting both the same way would fail on one of them.
    for (bool open : {true, false}) {
        auto* door = GameObject::Create("door")->AddComponent<Animator>();
        door->SetController(DoorController());
        door->SetBool("isOpen", open);
        doors.push_back(door);
        item->animators.push_back(door);
    }
    GameObject* inside = GameObject::Create("inside");
    item->objectToOnOff.push_back(inside);
    item->updateInnerItems = true;
    int clicks = 0;
    item->OnStaticItemClick.AddListener([&] { ++clicks; });
    item->PickUpItem();
    EXPECT_FALSE(doors[0]->GetBool("isOpen"));
    EXPECT_TRUE(doors[1]->GetBool("isOpen"));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(inside->activeSelf()) << "shown at once by the door that opened";
    // The two waits bracket the second: 30 frames are half of it, and 30 + 40 = 70 are past it.
    // The contents go although the other door now stands open, so the closing door has the last
    // word.
    Frames(30);
    EXPECT_TRUE(inside->activeSelf());
    Frames(40);
    EXPECT_FALSE(inside->activeSelf()) << "hidden a second after the other door closed";
    EXPECT_EQ(NC_LevelManager::current_level_instruction, 0) << "not the step's target";
}

TEST_F(NightItems, AMoveAndItsReturnGiveBackTheExactPositionAndScaleAndLevelTheHands) {
    GameObject* player = GameObject::Create("FPS Player");
    player->transform()->SetPosition({1.25f, 1.3f, -7.5f});
    player->transform()->SetLocalScale({1, 1.1f, 1});
    GameObject* camera = GameObject::Create("camera");
    camera->transform()->SetParent(player->transform());
    auto* look = player->AddComponent<SmoothMouseLook>();
    GameObject* hands = GameObject::Create("hands camera");
    // The holder is a bare transform that keeps the player's place while the move lasts.
    Transform* holder = GameObject::Create("holder")->transform();
    refs->prevFpsPosition = holder;
    Transform* kept = NC_Commons::ChangeHandPosAndRot(player, camera, hands, holder, {-7.797273f, 1.299995f, -12.23228f},
                                                      {42.213f, -174.648f, 0}, {-7.4f, 0, 0});
    EXPECT_EQ(kept, holder);
    EXPECT_EQ(refs->prevFpsPosition.get(), holder) << "the holder is never swapped";
    // Exact comparison is meant, here and after the return. Going back by adding and subtracting
    // an offset could lose the last bits of a value such as 1.3, while a stored copy gives them
    // back.
    EXPECT_EQ(player->transform()->position(), glm::vec3(-7.797273f, 1.299995f, -12.23228f));
    // The look is off for as long as the move lasts, and the return must turn it on again or the
    // player could no longer look around.
    EXPECT_FALSE(look->enabled());
    NC_Commons::MoveToPreTransform(player, camera, hands, holder);
    EXPECT_EQ(player->transform()->position(), glm::vec3(1.25f, 1.3f, -7.5f));
    EXPECT_EQ(player->transform()->localScale(), glm::vec3(1, 1.1f, 1));
    // The hands end at zero angles, whatever tilt the move gave them.
    EXPECT_EQ(hands->transform()->localEulerAngles(), glm::vec3(0));
    EXPECT_TRUE(look->enabled());
}

}  // namespace
}  // namespace wm::test
