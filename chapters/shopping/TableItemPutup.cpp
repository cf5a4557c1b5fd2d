/*
 * Puts a carried item on the table its id names and moves the guiding ring to the next stop:
 * kitchen, baby's room, kid's table.
 */
#include "chapters/shopping/TableItemPutup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(TableItemPutup)

namespace {
constexpr int kBabyRoom = 0, kKitchen = 1, kKidsTable = 2;
}  // namespace

bool TableItemPutup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    switch (id) {
    case kKitchen:
        Show(c.paper_bag_hand_r, false);
        Show(c.paper_bag_kitchen, true);
        Show(c.ring_table_k, false);
        Show(c.ring_table_b, true);
        break;
    case kBabyRoom:
        Show(c.paper_bag_hand_l, false);
        Show(c.paper_bag_baby, true);
        Show(c.ring_table_b, false);
        Show(c.ring_table_kid, true);
        break;
    case kKidsTable:
        Show(c.color_box_hand, false);
        Show(c.color_box_kid_table, true);
        Show(c.ring_table_kid, false);
        break;
    // Another id, such as the default 67, only hides this object and still closes the step.
    default:
        break;
    }
    return true;
}
