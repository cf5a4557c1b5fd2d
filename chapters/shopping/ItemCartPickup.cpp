/*
 * Puts the cart in the hand, hides the map marker and the hands, and makes the goods on the
 * shelves usable.
 */
#include "chapters/shopping/ItemCartPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(ItemCartPickup)

bool ItemCartPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.cart_hand, true);
    c.ShowMarker(c.mapObject.get(), false);
    if (c.market_items_object) {
        const auto& goods = c.market_items_object->transform()->children();
        for (size_t i = 0; i < goods.size(); ++i) {
            wm::GameObject* item = goods[i]->gameObject();
            if (auto* collider = item->GetComponent<wm::Collider>()) collider->SetEnabled(true);
            c.ShowMarker(item, true);
            // Rings pair with goods by index: with 5 goods and 4 rings, the fifth, at index 4, is
            // enabled without one.
            if (i < c.shoping_point_rings.size()) Show(c.shoping_point_rings[i], true);
        }
    }
    Show(c.hands, false);
    return true;
}
