#include "chapters/shopping/KeysPickup.h"

#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(KeysPickup)

bool KeysPickup::Use(ReferenceManager_Shoping& c) {
    SelfOff();
    Show(c.key_hand, true);
    Show(c.mom_kidsroom_collider1, true);
    if (c.mom_kidsroom_collider1)
        if (auto* trigger = c.mom_kidsroom_collider1->GetComponent<wm::Collider>()) trigger->SetEnabled(true);
    return true;
}
