/*
 * Shows the book in Jack's hand, hides the mother's and closes the step.
 */
#include "chapters/shopping/KidPikup_Book.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"

WM_REGISTER_COMPONENT(KidPikup_Book)

bool KidPikup_Book::Use(ReferenceManager_Shoping& c) {
    Show(c.book_kid_hand, true);
    Show(c.book_hand, false);
    return true;
}
