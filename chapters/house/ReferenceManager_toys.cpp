// The house controller's references to the hand models of the TV remote, the music player,
// the pram and the carried toys, and their part of the object reset.

#include "chapters/house/ReferenceManager.h"

#include <initializer_list>

#include "chapters/house/TVPickup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void ReferenceManager::VisitToyFields(wm::FieldVisitor& v) {
    v.field("HandDropableObjectParent", HandDropableObjectParent);
    v.field("remote_tv_hand", remote_tv_hand);
    v.field("music_phone_hand", music_phone_hand);
    v.field("pram_hand", pram_hand);
}

void ReferenceManager::ResetToyHands() {
    for (const auto* model : {&remote_tv_hand, &music_phone_hand, &pram_hand})
        if (*model) (*model)->SetActive(false);
    if (tv_bedroom)
        if (auto* tv = tv_bedroom->GetComponent<TVPickup>()) tv->StopVideo();
}
