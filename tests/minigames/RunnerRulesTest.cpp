// The runner's rules on small fixtures: the box's decision and key row, the stack bar, and the
// coin counter with the capacity upgrade.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chapters/night/Ad_Manager.h"
#include "core/VariableConstants.h"
#include "engine/net/Reachability.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/TweenManager.h"
#include "minigames/arcade/runner/AnimationEventListener.h"
#include "minigames/arcade/runner/BoxOpenController.h"
#include "minigames/arcade/runner/CollectibleMovement.h"
#include "minigames/arcade/runner/CoinController.h"
#include "minigames/arcade/runner/CurrencyUI.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/MainPlayerAnimationController.h"
#include "minigames/arcade/runner/MainPlayerFillBarControl.h"
#include "minigames/arcade/runner/MoveToCurrencyUI.h"
#include "minigames/arcade/runner/ObstacleController.h"
#include "minigames/arcade/runner/PoolManager.h"
#include "minigames/arcade/runner/StackController.h"
#include "minigames/arcade/runner/UIManager.h"
#include "minigames/arcade/runner/UpgradeButton.h"
#include "support/PrefsFixture.h"

namespace {

using namespace RunnerGame;
using VC = VariableConstants;
using Flow = BoxOpenController::Flow;

// Checks the runner's rules on small object trees built by this helper, without loading a scene.
// The Runner fixture wires the HUD, the runner and the coin pool while the last two are inactive,
// Wake then starts them, and KeyRow adds the finish box on top. The tests call trigger and button
// methods directly, step frames where something takes time, and compare counters, animations,
// tweens and saved preferences. Wiring has to come before waking, because components may read
// their fields as soon as they become active.
wm::GameObject* Child(wm::GameObject* parent, const std::string& name, bool active = true) {
    auto* o = wm::GameObject::Create(name, parent ? parent->transform() : nullptr);
    o->SetActive(active);
    return o;
}

// The runner with her bar, the HUD with its counters, and the coin pool.
class Runner : public wm::test::PrefsFixture {
protected:
    void SetUp() override {
        PrefsFixture::SetUp();
        auto* hud = Child(nullptr, "HUD");
        // The HUD is active from the start, so its counters exist before the runner, the pool or
        // the box wakes.
        ui = hud->AddComponent<UIManager>();
        currency = Child(hud, "Currency")->AddComponent<CurrencyUI>();
        currency->goldImage = Child(hud, "GoldIcon")->transform();
        auto* body = Child(nullptr, "Runner", false);  // fields first, then the wake
        // Kinematic, so gravity does not pull the body away while frames run.
        body->AddComponent<wm::Rigidbody>()->isKinematic = true;
        collider = body->AddComponent<wm::BoxCollider>();
        runner = body->AddComponent<MainPlayer>();
        anim = body->AddComponent<MainPlayerAnimationController>();
        stack = body->AddComponent<StackController>();
        bar = Child(body, "Bar")->AddComponent<MainPlayerFillBarControl>();
        bar->mask = Child(bar->gameObject(), "Fill")->AddComponent<wm::Image>();
        bar->wholeFillBar = bar->transform();
        // Held inactive like the runner until the icon template and its container are set.
        auto* icons = Child(nullptr, "Icons", false);
        pool = icons->AddComponent<PoolManager>();
        auto* icon = Child(icons, "Icon", false);
        icon->AddComponent<MoveToCurrencyUI>();
        pool->_objectToPool = icon;
        pool->_ObjectContainer = icons->transform();
    }
    // Call it once the fields are set. The extra frame lets the components start after both
    // objects are awake.
    void Wake() {
        runner->gameObject()->SetActive(true);
        pool->gameObject()->SetActive(true);
        Frames(1);
    }
    static void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // Makes a new coin at each call, so no test touches the same coin twice.
    wm::GameObject* Coin() { return Child(nullptr, "Coin")->AddComponent<CoinController>()->gameObject(); }

    UIManager* ui = nullptr;
    CurrencyUI* currency = nullptr;
    MainPlayer* runner = nullptr;
    wm::Collider* collider = nullptr;
    MainPlayerAnimationController* anim = nullptr;
    StackController* stack = nullptr;
    MainPlayerFillBarControl* bar = nullptr;
    PoolManager* pool = nullptr;
};

TEST(RunnerBox, TheDecisionTakesTheNoBoxPathInTheRunnerOnceEveryRewardIsUnlocked) {
    struct Row {
        bool unlocked, pending, runner;
        Flow flow;
    };
    // All eight combinations. With rewards still locked, pending makes no difference and the place
    // alone decides: key row in the runner, store opening elsewhere. With all unlocked, the runner
    // takes NoBox either way, and elsewhere only a pending box opens.
    const Row rows[] = {
        {false, false, true, Flow::KeyRow},        {false, true, true, Flow::KeyRow},
        {false, false, false, Flow::StoreOpening}, {false, true, false, Flow::StoreOpening},
        {true, false, true, Flow::NoBox},          {true, false, false, Flow::Nothing},
        {true, true, true, Flow::NoBox},  // a stale store box no longer spends the keys again
        {true, true, false, Flow::StoreOpening},
    };
    for (const Row& r : rows)
        EXPECT_EQ(BoxOpenController::Decide(r.unlocked, r.pending, r.runner), r.flow)
            << r.unlocked << r.pending << r.runner;
}

TEST(RunnerBox, RewardPicturesFromTheSavedListResolveOnlyToPlainNamesInTheStoreFolder) {
    // The folder goes in front of the saved name and an r behind it. The names below hold
    // separators, point to a parent folder or are empty, and give no path at all, so saved text
    // cannot lead out of the folder.
    EXPECT_EQ(BoxOpenController::RewardSprite("lamp"), "Store/Sprites/lampr");
    for (const char* bad : {"", "..", "../etc/passwd", "/abs", "a/b", "a\\b"})
        EXPECT_EQ(BoxOpenController::RewardSprite(bad), "") << bad;
}

// The finish panel's box with its key row, cover and buttons under the runner's HUD.
class KeyRow : public Runner {
protected:
    void Open(int keys) {
        Wake();
        // Set after Wake, so the start of the counter cannot overwrite it, and before the box
        // wakes and reads it.
        currency->keyAmount = keys;
        auto* object = Child(ui->gameObject(), "Box", false);
        box = object->AddComponent<BoxOpenController>();
        auto* row = Child(object, "Keys");
        // Five slots, the number of keys a full row spends, each with a hidden Filled child as its
        // first child, which is where Filled() looks.
        for (int i = 0; i < 5; ++i) Child(Child(row, "Slot" + std::to_string(i)), "Filled", false);
        box->keysParent = row;
        box->boxProgressOverlayDummy = Child(object, "Cover")->AddComponent<wm::Image>();
        box->btnOpen = Child(object, "Open", false)->AddComponent<wm::Button>();
        box->btnClaim = Child(object, "Claim", false)->AddComponent<wm::Button>();
        // The ad button is shown and hidden through its parent group, so the group starts hidden
        // and AdShown reads the parent's state.
        box->btnGetKeyReward = Child(Child(object, "AdGroup", false), "GetKeys")->AddComponent<wm::Button>();
        // The box makes its decision inside this call: the tests check saved keys and filled slots
        // right after Open, with no frame between.
        object->SetActive(true);
    }
    int Filled() const {
        int n = 0;
        // A slot counts when its first child is active; the bool adds as 0 or 1.
        for (auto* slot : box->keysParent->transform()->children())
            n += slot->children().front()->gameObject()->activeSelf();
        return n;
    }
    bool OpenShown() const { return box->btnOpen->gameObject()->activeSelf(); }
    bool AdShown() const { return box->btnGetKeyReward->transform()->parent()->gameObject()->activeSelf(); }
    // The default of -1 tells a count that was never saved from a saved zero.
    static int SavedKeys() { return wm::PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, -1); }
    BoxOpenController* box = nullptr;
};

TEST_F(KeyRow, SevenKeysFillTheRowSpendFiveAndOfferOpen) {
    Open(7);
    // The row takes five keys at once, 7 - 5 = 2, and the save and the static total must agree on
    // the rest.
    EXPECT_EQ(SavedKeys(), 2);
    EXPECT_EQ(VC::TOTAL_KEYS, 2);
    EXPECT_EQ(Filled(), 5);
    // The buttons come after the row has filled, so they are checked 1.3 s later rather than at
    // once.
    Wait(1.3f);
    EXPECT_TRUE(OpenShown());
    EXPECT_FALSE(AdShown());
}

TEST_F(KeyRow, ThreeKeysWaitForTheAdAndAFailedAdStillCompletesTheRow) {
    // The ad manager has to exist before the box asks for an ad.
    auto* ads = Child(nullptr, "AdManager")->AddComponent<Ad_Manager>();
    Open(3);
    EXPECT_EQ(SavedKeys(), 3) << "nothing spent before the row is complete";
    EXPECT_EQ(Filled(), 3);
    Wait(1.3f);
    EXPECT_FALSE(OpenShown());
    EXPECT_TRUE(AdShown());
    ASSERT_NE(ads, nullptr);
    wm::Reachability::SetDeviceOnline(false);  // the ad fails: the row is completed all the same
    // The failure comes back within the call: the row is checked below without a frame in between.
    box->WatchAdToGetKeys();
    // The online state is static, so it is restored before the checks and cannot leak into later
    // tests.
    wm::Reachability::SetDeviceOnline(true);
    // The three keys of the player are spent and the two missing ones are granted, so five slots
    // are filled and nothing is left.
    EXPECT_EQ(SavedKeys(), 0);
    EXPECT_EQ(Filled(), 5);
    Wait(1.3f);
    EXPECT_TRUE(OpenShown());
    EXPECT_FALSE(AdShown());
}

TEST_F(Runner, TheBarHoldsItsCapacityAndAnObstacleTakesOneOffAFullBarOnly) {
    Wake();
    // Sets the capacity to 20 and empties the stack, so the loop fills it exactly.
    stack->ResetStack(20);
    for (int i = 0; i < 20; ++i) stack->IncreaseCurrentStackAmount();
    EXPECT_EQ(stack->CurrentstackAmount(), 20);
    stack->IncreaseCurrentStackAmount();  // the 21st
    EXPECT_EQ(stack->CurrentstackAmount(), 20);
    EXPECT_TRUE(wm::TweenManager::IsTweening("obstackleWarning")) << "the full bar pulses";
    EXPECT_EQ(anim->current(), "Run22");
    auto* obstacle = Child(nullptr, "Obstacle")->AddComponent<ObstacleController>();
    // The trigger is called by hand, so no overlap in the physics world is needed. One hit takes
    // 20 to 19, saves the new amount and changes the run animation back.
    obstacle->OnTriggerEnter(collider);
    EXPECT_EQ(stack->CurrentstackAmount(), 19);
    EXPECT_EQ(anim->current(), "Run1");
    EXPECT_FALSE(wm::TweenManager::IsTweening("obstackleWarning")) << "the wobble completes the pulse";
    EXPECT_EQ(wm::PlayerPrefs::GetInt("CurrentstackAmount"), 19);
    // On an empty stack the same hit must neither take the amount below zero nor start a run
    // animation, so the runner is put in idle first.
    stack->ResetStack(20);
    anim->SetIdle();
    obstacle->OnTriggerEnter(collider);
    EXPECT_EQ(stack->CurrentstackAmount(), 0);
    EXPECT_EQ(anim->current(), "Idle");
    stack->IncreaseCurrentStackAmount();
    auto* stranger = Child(nullptr, "Stranger");
    // A body and collider of its own, so the obstacle has to tell the runner from any other
    // physical object; a null collider is ignored in the same way.
    stranger->AddComponent<wm::Rigidbody>();
    obstacle->OnTriggerEnter(stranger->AddComponent<wm::BoxCollider>());  // nothing but the runner counts
    obstacle->OnTriggerEnter(nullptr);
    EXPECT_EQ(stack->CurrentstackAmount(), 1);
}

TEST_F(Runner, ADamagedStackDrawsAnEmptyBar) {
    // A negative amount, a zero capacity that would divide by zero, and a negative capacity: each
    // has to come out as an empty bar.
    for (const auto& [amount, capacity] : std::vector<std::pair<int, int>>{{-3, 20}, {5, 0}, {7, -2}}) {
        // Saved before the body wakes, because the stack takes its amount and capacity from the
        // preferences.
        wm::PlayerPrefs::SetInt("CurrentstackAmount", amount);
        wm::PlayerPrefs::SetInt("MaxStackAmount", capacity);
        auto* body = Child(nullptr, "Damaged", false);
        auto* fill = Child(body, "Bar")->AddComponent<MainPlayerFillBarControl>();
        fill->mask = Child(fill->gameObject(), "Fill")->AddComponent<wm::Image>();
        body->AddComponent<StackController>();
        body->SetActive(true);
        // Gives the bar time to settle, so a wrong fill that builds up gradually is seen as well.
        Wait(0.6f);
        EXPECT_EQ(fill->mask->fillAmount(), 0) << amount << " of " << capacity;
        EXPECT_EQ(MainPlayerFillBarControl::Fraction(amount, capacity), 0);
    }
    // 5 of 20 is a quarter; 30 of 20 would be 1.5 and is held at 1.
    EXPECT_FLOAT_EQ(MainPlayerFillBarControl::Fraction(5, 20), 0.25f);
    EXPECT_EQ(MainPlayerFillBarControl::Fraction(30, 20), 1);
}

TEST_F(Runner, ACoinPaysWhenItsIconLandsAndEveryTouchedCoinIsPaid) {
    Wake();
    Coin()->GetComponent<CoinController>()->OnTriggerEnter(collider);
    // The flight ends between 0.65 and 0.75 s after the touch, and the coin is paid only then.
    Wait(0.65f);
    EXPECT_EQ(currency->currencyAmount, 0) << "still flying";
    Wait(0.1f);
    EXPECT_EQ(currency->currencyAmount, 1);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 1);
    EXPECT_EQ(VC::total_user_coins, 1) << "the blackboard's balance in step with the save";
    // These are touched in one frame, so a single wait covers them all. The total becomes 1 + 20 =
    // 21 even though the pool has no icon for each coin.
    for (int i = 0; i < 20; ++i) Coin()->GetComponent<CoinController>()->OnTriggerEnter(collider);  // more than the pool
    Wait(0.8f);
    EXPECT_EQ(currency->currencyAmount, 21);
}

TEST_F(Runner, TheUpgradeCostsOneCoinASlotAndNothingWithoutCoins) {
    Wake();
    auto* upgrade = Child(nullptr, "Upgrade")->AddComponent<UpgradeButton>();
    stack->ResetStack(20);
    // The balance is still zero here, so the press must change nothing.
    upgrade->IncreaseMaxStackAmount();
    EXPECT_EQ(stack->maxStackCount, 20);
    // Three presses on two coins: the first two raise the capacity from 20 to 22, the third finds
    // no coins and leaves both numbers alone.
    currency->currencyAmount = 2;
    upgrade->IncreaseMaxStackAmount();
    upgrade->IncreaseMaxStackAmount();
    upgrade->IncreaseMaxStackAmount();
    EXPECT_EQ(stack->maxStackCount, 22);
    EXPECT_EQ(currency->currencyAmount, 0);
    EXPECT_EQ(wm::PlayerPrefs::GetInt("MaxStackAmount"), 22);
    EXPECT_EQ(wm::PlayerPrefs::GetInt(VC::PLAYER_COINS), 0);
}


// A floating pickup swings 40 degrees either side of where it was placed at 50 degrees a
// second, and rises half a metre in 3 s and sinks back as long as it repeats.
TEST_F(Runner, AFloatingPickupSwingsAndBobsWithinItsRange) {
    // Inactive until it is placed, because the motion takes the position and yaw it finds as its
    // centre: height 0.8 and yaw 90.
    auto* pickup = Child(nullptr, "Diamond", false);
    pickup->transform()->SetPosition({2, 0.8f, 10});
    pickup->transform()->SetLocalEulerAngles({0, 90, 0});
    auto* motion = pickup->AddComponent<CollectibleMovement>();
    pickup->SetActive(true);
    float lowest = 1e9f, highest = -1e9f, minYaw = 1e9f, maxYaw = -1e9f;
    // Six seconds hold one rise and one fall of 3 s each. The swing needs 0.8 s to its first end
    // and 1.6 s to the other, so both ends are passed too.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        const float y = pickup->transform()->position().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        minYaw = std::min(minYaw, motion->currentRotationVal);
        maxYaw = std::max(maxYaw, motion->currentRotationVal);
        // Frame 179 is the 180th step, exactly 3 s in: 0.8 + 0.5 = 1.3.
        if (frame == 3 * 60 - 1) EXPECT_NEAR(y, 1.3f, 0.01f) << "at the top after one leg";
    }
    EXPECT_NEAR(lowest, 0.8f, 0.01f);
    EXPECT_NEAR(highest, 1.3f, 0.01f);
    // The ends are 90 - 40 = 50 and 90 + 40 = 130. A frame turns about 0.83 degrees, so the
    // tolerance of 1.5 covers one frame of overshoot.
    EXPECT_NEAR(minYaw, 50, 1.5f);
    EXPECT_NEAR(maxYaw, 130, 1.5f);
    EXPECT_NEAR(pickup->transform()->localEulerAngles().y, std::fmod(motion->currentRotationVal, 360.0f), 0.1f);
    EXPECT_EQ(pickup->transform()->position().x, 2) << "it never leaves its place on the track";
}

// Keeps the numbers a scene entry hands it.
class EventNumbers : public wm::MonoBehaviour {
    WM_COMPONENT(EventNumbers, wm::MonoBehaviour)
public:
    // The scene entries below name their method as text, so Heard has to be bound under that same
    // text to be found.
    static void BindMethods(wm::MethodTable& t) { t.Add("Heard", &EventNumbers::Heard); }
    void Heard(int value) { heard.push_back(value); }
    std::vector<int> heard;
};
WM_REGISTER_COMPONENT(EventNumbers)

// An animation's event goes on through the listener: a scene entry takes the event's number
// unless it names its own, a code listener takes it too.
TEST_F(Runner, AnAnimationEventReachesTheSceneEntriesWithItsNumber) {
    auto* animated = Child(nullptr, "BoxAnimated");
    auto* listener = animated->AddComponent<AnimationEventListener>();
    listener->OnEnimationEventDone(4);  // nobody listens yet: nothing to raise
    auto* numbers = Child(nullptr, "Box")->AddComponent<EventNumbers>();
    std::vector<int> inCode;
    // The empty argument lets the event's number through, so this entry hears 7; the next one
    // carries 9 and hears that instead.
    listener->animEventDone.calls().push_back({numbers->gameObject(), "Heard", {}});
    listener->animEventDone.calls().push_back({numbers->gameObject(), "Heard", 9});
    listener->animEventDone.AddListener([&](int v) { inCode.push_back(v); });
    // Goes by method name, so renaming the listener's method would break the clips that send it as
    // well as this test.
    animated->SendMessage("OnEnimationEventDone", 7);  // as the clip's event sends it
    // The entries run in the order they were added, and the 4 sent before anyone listened is not
    // delivered later.
    EXPECT_EQ(numbers->heard, (std::vector<int>{7, 9}));
    EXPECT_EQ(inCode, std::vector<int>{7});
}

}  // namespace
