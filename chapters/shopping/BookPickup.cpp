/*
 * Hides this book, shows the one in the hand, closes the step.
 */
#include "chapters/shopping/BookPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(BookPickup)

bool BookPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.book_hand, true);
    return true;
}
