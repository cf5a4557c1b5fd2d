#include "chapters/hospital/KeysPickupH.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(KeysPickupH)

bool KeysPickupH::Use(ReferenceManager_Hospital& c) {
    SelfOff();
    Show(c.keys_hand, true);
    Show(c.mom_kidsroom_collider1, true);
    if (c.mom_kidsroom_collider1)
        if (auto* trigger = c.mom_kidsroom_collider1->GetComponent<wm::Collider>()) trigger->SetEnabled(true);
    return true;
}
