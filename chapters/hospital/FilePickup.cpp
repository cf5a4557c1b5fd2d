/*
 * Hides the file, shows the one in hand and closes the step.
 */
#include "chapters/hospital/FilePickup.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"

WM_REGISTER_COMPONENT(FilePickup)

bool FilePickup::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.file_hand, true);
    return true;
}
