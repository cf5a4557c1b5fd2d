/*
 * Puts a held item back at its place: the placed model replaces the marker, the right hand
 * empties, the controller's flag is set and the next item becomes pickable. The order is chained
 * through nextItem, from id 2 to 0 to 1.
 */
#include "chapters/puppy/PlaceItemsOnJackRoom.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PuppyScene.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(PlaceItemsOnJackRoom)

void PlaceItemsOnJackRoom::visit(wm::FieldVisitor& v) { v.field("id", id); }

void PlaceItemsOnJackRoom::PickUpItem() {
    auto* refs = DogLevelManager::Refs();
    auto* dog = Dog();
    if (!refs || !dog) return;
    puppy::Click();
    struct Place {
        bool held;
        // Points into the controller, so one write after the switch sets the flag that belongs to
        // this id.
        bool* placed;
        int nextItem;  // the item that becomes pickable, -1 for none
        int instruction;
    };
    Place place{};
    // For id 2 the shirt is checked, item 0 is freed next and instruction 17 follows. An unknown
    // id leaves with no change beyond the click.
    switch (id) {
    case 2: place = {dog->isPlayerHasShirt, &dog->isPlayerPlaceShirt, 0, 17}; break;
    case 0: place = {dog->isPlayerHasBag, &dog->isPlayerPlaceBag, 1, 19}; break;
    case 1: place = {dog->isPlayerHasPillow, &dog->isPlayerPlacePillow, -1, 21}; break;
    default: return;
    }
    if (!place.held) return;
    if (auto* model = References::Slot(refs->level5PlacedItems, id)) model->SetActive(true);
    if (auto* marker = References::Slot(refs->level5Particles, id)) marker->SetActive(false);
    refs->EmptyRightHand();
    if (place.nextItem >= 0 && place.nextItem < static_cast<int>(refs->level5PickableItems.size()))
        puppy::SetCollider(refs->level5PickableItems[static_cast<size_t>(place.nextItem)].get(), true);
    *place.placed = true;
    puppy::SetCollider(gameObject(), false);
    dog->SetInstruction(place.instruction);
}
