#include "chapters/shopping/MarketItemPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(MarketItemPickup)

// The goods go in any order, each once (it hides itself); the cart full ends the shelves.
bool MarketItemPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    c.ShowMarker(gameObject(), false);
    if (id >= 0 && static_cast<size_t>(id) < c.market_items_in_cart.size()) {
        Show(c.market_items_in_cart[static_cast<size_t>(id)], true);
        if (static_cast<size_t>(id) < c.shoping_point_rings.size()) Show(c.shoping_point_rings[static_cast<size_t>(id)], false);
    }
    ++c.item_counter_pickup;
    if (c.item_counter_pickup < static_cast<int>(c.market_items_in_cart.size())) return false;
    Show(c.market_items_object, false);
    c.ShowMarker(c.mapObject.get(), true);
    Show(c.megic_ring_market, true);
    return true;
}
