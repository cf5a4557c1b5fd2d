// The supermarket's counters on a bare controller: the places the mother walks into by level,
// the seller's hand-over that closes the chat's step, and Jack eating the ice cream.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "chapters/shopping/KidPickup_Shoping.h"
#include "chapters/shopping/MomEnterBookPos.h"
#include "chapters/shopping/MomEnterIcecreamPosition.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "player/Dialog_System_Manager.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;
using Shop = ReferenceManager_Shoping;
using wm::GameObject;

// Sets up a controller with a hidden chat box and two colliders, without levels, hub or manager.
// Tests set the level number directly, send a collider into a place or call the controller, and
// count closed steps from its log of heard calls.
class ShoppingCounters : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        shop->dialog_chatings = Off("ChatBox");
        // The two colliders differ only in the names of their objects, so the name is what lets a
        // place tell the mother from anything else.
        player = GameObject::Create("FPS Player")->AddComponent<wm::BoxCollider>();
        stranger = GameObject::Create("Trolley")->AddComponent<wm::BoxCollider>();
        Frames(1);
    }
    static GameObject* Off(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // A place with a one-line chat.
    template <class Trigger>
    Trigger* Place() {
        // A new place is made for each case, because a place that has answered switches itself
        // off. The chat is added before the trigger, so it is already there when the trigger
        // arrives.
        GameObject* o = GameObject::Create("Place");
        auto* chat = o->AddComponent<Dialog_System_Manager>();
        Single_Dialog line;
        line.Other_Dialog = "Hello!";
        line.Player_Dialog = "Hello.";
        chat->Level_Dialogs._Single_Dialog.push_back(line);
        return o->AddComponent<Trigger>();
    }
    // The log grows through a whole test, so tests with several cases compare the count before and
    // after.
    long Steps() const { return std::count(shop->heard.begin(), shop->heard.end(), "OnInstructionComplete"); }

    Shop* shop = nullptr;
    wm::BoxCollider* player = nullptr;
    wm::BoxCollider* stranger = nullptr;
};

TEST_F(ShoppingCounters, ThePlacesAnswerTheMotherByLevel) {
    struct Case {
        int level;
        bool chatDone;
        bool chatOpens, stepDone, placeGoes, chatDoneAfter;
    };
    // At the television the first visit opens the chat and marks it done at once, and a later
    // visit only removes the place. The book counter opens its chat even when one is already
    // marked done. The checkout closes the step without a chat, and in the ice cream level this
    // place does nothing and stays.
    const Case cases[] = {
        {VC::LEVEL_MARKET_BUY_TV, false, true, false, true, true},
        {VC::LEVEL_MARKET_BUY_TV, true, false, false, true, true},
        {VC::LEVEL_MARKET_CHECK_OUT, false, false, true, true, false},
        {VC::LEVEL_MARKET_BUY_BOOK, true, true, false, true, true},
        {VC::LEVEL_MARKET_BUY_ICE_CREAM, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level * 10 + c.chatDone);
        Shop::currentLevel = c.level;
        shop->chating_done = c.chatDone;
        shop->dialog_chatings->SetActive(false);
        auto* place = Place<MomEnterBookPos>();
        const long before = Steps();
        // The stranger goes first, while the place is still active; an answer to it would hide the
        // place in the cases where it goes.
        place->OnTriggerEnter(stranger);
        EXPECT_TRUE(place->gameObject()->activeSelf()) << "only the mother counts";
        place->OnTriggerEnter(player);
        EXPECT_EQ(shop->dialog_chatings->activeSelf(), c.chatOpens);
        EXPECT_EQ(Steps() - before, c.stepDone ? 1 : 0);
        EXPECT_EQ(!place->gameObject()->activeSelf(), c.placeGoes);
        EXPECT_EQ(shop->chating_done, c.chatDoneAfter);
    }
}

TEST_F(ShoppingCounters, TheIceCreamPlaceOpensItsChatOnlyInTheIceCreamLevel) {
    // The book level stands for the others: there the place must stay active and the chat closed.
    for (const int level : {VC::LEVEL_MARKET_BUY_BOOK, VC::LEVEL_MARKET_BUY_ICE_CREAM}) {
        SCOPED_TRACE(level);
        Shop::currentLevel = level;
        shop->dialog_chatings->SetActive(false);
        auto* place = Place<MomEnterIcecreamPosition>();
        place->OnTriggerEnter(player);
        const bool here = level == VC::LEVEL_MARKET_BUY_ICE_CREAM;
        EXPECT_EQ(shop->dialog_chatings->activeSelf(), here);
        EXPECT_EQ(place->gameObject()->activeSelf(), !here);
    }
}

// The chat's end hands the item to the seller; the put-down's event puts it on the counter and
// closes the step, in the two counters' levels only.
TEST_F(ShoppingCounters, TheSellersPutDownClosesTheStepAtTheTwoCountersOnly) {
    struct Case {
        int level;
        // Pointers to members let the table name the controller's fields, while the objects in
        // them are made anew for each case.
        wm::Ref<GameObject> Shop::*inHand;
        wm::Ref<GameObject> Shop::*onCounter;
    };
    const Case cases[] = {
        {VC::LEVEL_MARKET_BUY_ICE_CREAM, &Shop::icecream_shop_hand, &Shop::icecream_shop},
        {VC::LEVEL_MARKET_BUY_BOOK, &Shop::bookkeeper_hand_book, &Shop::book_market},
        {VC::LEVEL_MARKET_CHECK_OUT, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Shop::currentLevel = c.level;
        // All four items start hidden in every case, so an item seen later was switched on by this
        // case.
        for (auto field : {&Shop::icecream_shop_hand, &Shop::icecream_shop, &Shop::bookkeeper_hand_book, &Shop::book_market})
            shop->*field = Off("Item");
        const long before = Steps();
        // The item appears in the seller's hand here, but the step stays open until the put-down.
        shop->OnChatDialogComplete();
        if (c.inHand) {
            EXPECT_TRUE((shop->*c.inHand)->activeSelf()) << "the seller holds it";
        }
        EXPECT_EQ(Steps(), before) << "the chat's end closes nothing itself";
        // Sends the event by its method name to the controller's object, standing in for the
        // seller's animation. At the checkout the same event must close nothing.
        shop->gameObject()->SendMessage("OnPickingUp");
        EXPECT_EQ(Steps() - before, c.inHand ? 1 : 0);
        if (c.inHand) {
            // The item changes places: hidden in the hand, shown on the counter.
            EXPECT_FALSE((shop->*c.inHand)->activeSelf());
            EXPECT_TRUE((shop->*c.onCounter)->activeSelf());
        }
    }
}

TEST_F(ShoppingCounters, JackEatsTheIceCreamAndTheStepClosesTwoSecondsLater) {
    Shop::currentLevel = VC::LEVEL_MARKET_BUY_ICE_CREAM;
    shop->icecream_hand = GameObject::Create("IceCreamInHand");
    shop->icecream_kid_hand = Off("IceCreamWithJack");
    GameObject* jack = GameObject::Create("Jack");
    // Jack has to be the controller's active kid before he is tapped.
    shop->active_kid = jack;
    // The ice cream passes from the mother's hand to Jack's within this call; only the step waits.
    jack->AddComponent<KidPickup_Shoping>()->PickUpItem();
    EXPECT_TRUE(shop->icecream_kid_hand->activeSelf());
    EXPECT_FALSE(shop->icecream_hand->activeSelf());
    EXPECT_EQ(Steps(), 0);
    Frames(114);  // 1.9 s
    EXPECT_EQ(Steps(), 0);
    // At 60 frames a second this makes 126 frames, or 2.1 seconds. The step has to close between
    // 1.9 and 2.1, which leaves a tenth of a second on either side of the two.
    Frames(12);
    EXPECT_EQ(Steps(), 1);
}

}  // namespace
