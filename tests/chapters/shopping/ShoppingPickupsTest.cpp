// The supermarket's usable objects of the first levels on a bare controller: the cart and the
// goods counted into it, the blanket, the sleeping baby, the bag from the bed and the card at
// the check-out, the bags and the toy brought home; and the shelves' staging, which a retry of the cart level finds emptied.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chapters/shopping/BlanketPickup2.h"
#include "chapters/shopping/CarBagsPickup.h"
#include "chapters/shopping/CheckOut.h"
#include "chapters/shopping/CribBlanketPickup.h"
#include "chapters/shopping/ItemCartPickup.h"
#include "chapters/shopping/MarketItemPickup.h"
#include "chapters/shopping/PaperBagPickup.h"
#include "chapters/shopping/PursePickup.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "chapters/shopping/TableItemPutup.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/BoxCollider.h"
#include "support/EngineFixture.h"

namespace {

using VC = VariableConstants;
using Shop = ReferenceManager_Shoping;
using wm::GameObject;

// Uses the supermarket's pickups one after another on a controller whose references are filled in
// by each test with plain objects. A pickup's effect is read from which objects are active, from
// colliders and map icons, and from the steps recorded in the controller's heard list. Pickups
// pass their state on through the controller: the cart opens the shelves for the goods, the goods
// share one counter, and the crib reveals the purse. Delayed effects are checked by letting frames
// pass at 60 a second.
class ShoppingPickups : public wm::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        shop->mapObject = GameObject::Create("MapMarker");
        shop->mapObject->AddComponent<wm::MiniMapMarker>();
        Frames(1);
    }
    // Makes an object that starts hidden, so finding it active later proves that a pickup showed
    // it.
    static GameObject* Off(const char* name) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        return o;
    }
    // `n` goods on the shelves, their twins in the cart and their floor rings.
    void Shelves(int n) {
        // Index i ties together the shelf child, its id, its twin in the cart and its floor ring.
        // Call this once per test: the twins and rings are appended, so after a second call the
        // new goods' ids would point at the old entries.
        shop->market_items_object = GameObject::Create("Shelves");
        for (int i = 0; i < n; ++i) {
            GameObject* item = GameObject::Create("Item_" + std::to_string(i));
            item->transform()->SetParent(shop->market_items_object->transform(), false);
            // The collider and the icon start off, as the goods must wait until the cart has been
            // taken.
            item->AddComponent<wm::BoxCollider>()->SetEnabled(false);
            item->AddComponent<wm::MiniMapMarker>()->SetEnabled(false);
            item->AddComponent<MarketItemPickup>()->id = i;
            shop->market_items_in_cart.emplace_back(Off("InCart"));
            shop->shoping_point_rings.emplace_back(Off("Ring"));
        }
        shop->megic_ring_market = Off("CheckOutRing");
        shop->cart_hand = Off("CartInHands");
        shop->hands = GameObject::Create("Hands");
    }
    GameObject* Item(int i) const { return shop->market_items_object->transform()->GetChild(i)->gameObject(); }
    long Steps() const { return std::count(shop->heard.begin(), shop->heard.end(), "OnInstructionComplete"); }
    // The object must carry a MiniMapMarker, since the component is used without a check.
    static bool MarkerOn(const wm::Ref<GameObject>& o) { return o->GetComponent<wm::MiniMapMarker>()->enabled(); }

    Shop* shop = nullptr;
};

TEST_F(ShoppingPickups, TheCartMakesEveryGoodUsableWithItsIconAndRingInPlaceOfTheMarker) {
    Shelves(3);
    GameObject* cart = GameObject::Create("Cart");
    cart->AddComponent<ItemCartPickup>()->PickUpItem();
    EXPECT_FALSE(cart->activeSelf());
    EXPECT_TRUE(shop->cart_hand->activeSelf());
    EXPECT_FALSE(shop->hands->activeSelf());
    EXPECT_FALSE(MarkerOn(shop->mapObject)) << "the goods' own icons guide now";
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Item(i)->GetComponent<wm::BoxCollider>()->enabled());
        EXPECT_TRUE(Item(i)->GetComponent<wm::MiniMapMarker>()->enabled());
        EXPECT_TRUE(shop->shoping_point_rings[static_cast<size_t>(i)]->activeSelf());
    }
    EXPECT_EQ(Steps(), 1);
    // The cart itself now counts as the thing in her hands.
    EXPECT_TRUE(shop->has_hand_item);
}

TEST_F(ShoppingPickups, GoodsInAnyOrderMoveIntoTheCartAndOnlyTheLastClosesTheStepAndTheShelves) {
    Shelves(3);
    GameObject* cart = GameObject::Create("Cart");
    cart->AddComponent<ItemCartPickup>()->PickUpItem();
    // Taking the cart has already closed a step, so the goods are counted from here.
    const long before = Steps();
    // The order differs from the ids on purpose. The first good taken has id 2 while the counter
    // goes to 1, so code that picked the twin or the ring by the counter would show the wrong one.
    const int order[] = {2, 0, 1};
    for (size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        const int i = order[n];
        Item(i)->GetComponent<MarketItemPickup>()->PickUpItem();
        EXPECT_FALSE(Item(i)->activeSelf());
        EXPECT_TRUE(shop->market_items_in_cart[static_cast<size_t>(i)]->activeSelf());
        EXPECT_FALSE(shop->shoping_point_rings[static_cast<size_t>(i)]->activeSelf());
        EXPECT_EQ(shop->item_counter_pickup, static_cast<int>(n) + 1);
        // The third good brings the counter to 3, the number on the shelves. Only then does the
        // step close, the shelves go, and the check-out ring and the map marker come back; after
        // the first two goods all of these must be unchanged.
        const bool last = n == 2;
        EXPECT_EQ(Steps() - before, last ? 1 : 0);
        EXPECT_EQ(shop->market_items_object->activeSelf(), !last);
        EXPECT_EQ(shop->megic_ring_market->activeSelf(), last);
        EXPECT_EQ(MarkerOn(shop->mapObject), last);
    }
}

TEST_F(ShoppingPickups, StagingTheCartLevelAgainPutsBackEveryGoodWithItsColliderOffAndAnEmptyCount) {
    Shelves(2);
    GameObject* cart = GameObject::Create("Cart");
    cart->AddComponent<ItemCartPickup>()->PickUpItem();
    Item(0)->GetComponent<MarketItemPickup>()->PickUpItem();
    Item(1)->GetComponent<MarketItemPickup>()->PickUpItem();
    // Restaging proves something only if the shelves were really emptied and closed, so the test
    // stops here otherwise.
    ASSERT_FALSE(shop->market_items_object->activeSelf());
    shop->StageLevel(VC::LEVEL_MARKET_MARKET_ITEMS);
    EXPECT_EQ(shop->item_counter_pickup, 0);
    EXPECT_TRUE(shop->market_items_object->activeSelf());
    EXPECT_FALSE(shop->megic_ring_market->activeSelf());
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Item(i)->activeSelf());
        // The goods are back but not usable, so the cart has to be taken again first.
        EXPECT_FALSE(Item(i)->GetComponent<wm::BoxCollider>()->enabled());
    }
    // Switched on by hand after the staging, so that its going off can come only from the delayed
    // step and not from the staging call itself.
    Item(0)->GetComponent<wm::MiniMapMarker>()->SetEnabled(true);
    Frames(70);  // the icons go a second after the staging
    EXPECT_FALSE(Item(0)->GetComponent<wm::MiniMapMarker>()->enabled());
}

TEST_F(ShoppingPickups, TheFirstLevelCoversTheBabyThenShowsTheBagOnTheBedAndTakesIt) {
    shop->handBlanket = Off("BlanketInHands");
    shop->babyBlanket = Off("BlanketOnBaby");
    shop->baby = GameObject::Create("Baby");
    shop->baby->AddComponent<wm::Animator>();
    shop->baby2 = Off("BabyAsleep");
    shop->purse_hand = Off("PurseInHands");
    shop->credit_card_hand = Off("CardInHands");
    shop->purse_room = GameObject::Create("PurseRoom");
    GameObject::Create("Card")->transform()->SetParent(shop->purse_room->transform(), false);
    // Hidden at first, because covering the baby is what must reveal it.
    GameObject* purse = Off("Purse");
    purse->transform()->SetParent(shop->purse_room->transform(), false);
    purse->AddComponent<PursePickup>();

    GameObject* blanket = GameObject::Create("Blanket");
    blanket->AddComponent<BlanketPickup2>()->PickUpItem();
    EXPECT_FALSE(blanket->activeSelf());
    EXPECT_TRUE(shop->handBlanket->activeSelf());

    GameObject* crib = GameObject::Create("Crib");
    crib->AddComponent<CribBlanketPickup>()->PickUpItem();
    EXPECT_FALSE(crib->activeSelf());
    EXPECT_FALSE(shop->handBlanket->activeSelf());
    EXPECT_TRUE(shop->babyBlanket->activeSelf());
    EXPECT_FALSE(shop->baby->activeSelf()) << "the sleeping baby takes the awake one's place";
    EXPECT_TRUE(shop->baby2->activeSelf());
    EXPECT_TRUE(purse->activeSelf()) << "the bag shows on the bed";
    // The blanket object is inactive by now yet still recorded as the hand item, so the crib must
    // leave that record alone.
    EXPECT_EQ(shop->hand_item.get(), blanket) << "laying the blanket marks no new hand item";

    purse->GetComponent<PursePickup>()->PickUpItem();
    EXPECT_FALSE(purse->activeSelf());
    EXPECT_TRUE(shop->purse_hand->activeSelf());
    EXPECT_TRUE(shop->credit_card_hand->activeSelf());
    EXPECT_EQ(Steps(), 3) << "each of the three closes its step";
}

TEST_F(ShoppingPickups, TheCardGoesOnTheCounterAndHalfASecondLaterIntoTheCashiersHand) {
    shop->credit_card_soping = Off("CardOnCounter");
    shop->credit_card_soping_man_hand = Off("CardWithCashier");
    GameObject* machine = GameObject::Create("CardMachine");
    machine->AddComponent<CheckOut>()->PickUpItem();
    EXPECT_TRUE(machine->activeSelf()) << "the machine stays";
    EXPECT_TRUE(shop->credit_card_soping->activeSelf());
    // The step closes as soon as the card is laid down; the cashier's move afterwards is not
    // waited for.
    EXPECT_EQ(Steps(), 1);
    Frames(24);  // 0.4 s
    EXPECT_TRUE(shop->credit_card_soping->activeSelf());
    // Together with the 24 frames before, this makes 36, or 0.6 seconds. The two checks therefore
    // bracket the half-second change from 0.4 to 0.6.
    Frames(12);
    EXPECT_FALSE(shop->credit_card_soping->activeSelf());
    EXPECT_TRUE(shop->credit_card_soping_man_hand->activeSelf());
}

// The bags carried home are put down by place: each place hides its bag in hand, shows it put
// down and moves the ring on; an unknown place only goes and closes its step.
TEST_F(ShoppingPickups, EachPutDownPlaceTakesItsOwnBagAndMovesTheRingOn) {
    using Field = wm::Ref<GameObject> Shop::*;
    // The pointers to members name the controller's fields that a place affects. A null one means
    // that there is nothing of that kind to check.
    struct Case {
        int id;
        Field inHand, putDown, ringOff, ringOn;
    };
    // The ring travels from the kitchen table (id 1) to ring_table_b (id 0) and on to the kid's
    // table (id 2), where it ends, so that row has no next ring. Id 7 belongs to no place.
    const Case cases[] = {
        {1, &Shop::paper_bag_hand_r, &Shop::paper_bag_kitchen, &Shop::ring_table_k, &Shop::ring_table_b},
        {0, &Shop::paper_bag_hand_l, &Shop::paper_bag_baby, &Shop::ring_table_b, &Shop::ring_table_kid},
        {2, &Shop::color_box_hand, &Shop::color_box_kid_table, &Shop::ring_table_kid, nullptr},
        {7, nullptr, nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Everything is made anew for each row, so a bag put down in one row cannot satisfy the
        // next.
        for (Field field : {&Shop::paper_bag_hand_r, &Shop::paper_bag_hand_l, &Shop::color_box_hand, &Shop::ring_table_k,
                            &Shop::ring_table_b, &Shop::ring_table_kid})
            shop->*field = GameObject::Create("Shown");
        for (Field field : {&Shop::paper_bag_kitchen, &Shop::paper_bag_baby, &Shop::color_box_kid_table})
            shop->*field = Off("Hidden");
        // The loop above made this ring shown; it is hidden here so that only the pickup can bring
        // it on.
        if (c.ringOn) (shop->*c.ringOn)->SetActive(false);
        const long before = Steps();
        GameObject* place = GameObject::Create("Place");
        auto* putup = place->AddComponent<TableItemPutup>();
        putup->id = c.id;
        putup->PickUpItem();
        EXPECT_FALSE(place->activeSelf());
        EXPECT_EQ(Steps(), before + 1);
        // The checks are guarded because going through a null pointer to member is undefined.
        if (c.inHand) { EXPECT_FALSE((shop->*c.inHand)->activeSelf()); }
        if (c.putDown) { EXPECT_TRUE((shop->*c.putDown)->activeSelf()); }
        if (c.ringOff) { EXPECT_FALSE((shop->*c.ringOff)->activeSelf()); }
        if (c.ringOn) { EXPECT_TRUE((shop->*c.ringOn)->activeSelf()); }
        // Only the unknown place has no bag of its own, and all three bags must still be in hand
        // after it.
        if (!c.inHand) {
            EXPECT_TRUE(shop->paper_bag_hand_r->activeSelf() && shop->paper_bag_hand_l->activeSelf() &&
                        shop->color_box_hand->activeSelf())
                << "an unknown place puts nothing down";
        }
    }
}

TEST_F(ShoppingPickups, TheBagsComeOutOfTheBootAndTheToyOutOfTheBagStaysThere) {
    shop->shoping_bags_in_car_2 = GameObject::Create("BagsInBoot");
    shop->paper_bag_hand_l = Off("BagLeft");
    shop->paper_bag_hand_r = Off("BagRight");
    shop->baby_toy_in_bag = GameObject::Create("ToyInBag");
    shop->toy_hand = Off("ToyInHand");
    GameObject* boot = GameObject::Create("Boot");
    boot->AddComponent<CarBagsPickup>()->PickUpItem();
    GameObject* bag = GameObject::Create("Bag");
    bag->AddComponent<PaperBagPickup>()->PickUpItem();
    EXPECT_TRUE(boot->activeSelf() && bag->activeSelf()) << "the boot and the bag stay";
    EXPECT_FALSE(shop->shoping_bags_in_car_2->activeSelf());
    EXPECT_TRUE(shop->paper_bag_hand_l->activeSelf() && shop->paper_bag_hand_r->activeSelf());
    EXPECT_FALSE(shop->baby_toy_in_bag->activeSelf());
    EXPECT_TRUE(shop->toy_hand->activeSelf());
    // The toy came out of the bag, yet the hand item recorded is the bag, the object that was used
    // last.
    EXPECT_EQ(shop->hand_item.get(), bag);
    EXPECT_EQ(Steps(), 2);
}

}  // namespace
