/*
 * Keeps references to the house's fixtures and prepares the house in two steps: the flag and the
 * doors are handled as soon as it awakes, the mother's door two seconds later. The room swap and
 * the loading of the new kids' room are separate calls, also bound by name, and do nothing unless
 * a RoomsManager exists.
 */
#include "chapters/house/EnvironmentManager.h"

#include "chapters/house/RoomsManager.h"
#include "core/RunningChapter.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

WM_REGISTER_COMPONENT(EnvironmentManager)

namespace {

// A missing door, or one without an animator, is skipped, so a house may leave such a fixture
// unset.
void Close(const wm::Ref<wm::GameObject>& door) {
    if (auto* animator = door ? door->GetComponent<wm::Animator>() : nullptr) animator->SetBool("isOpen", false);
}

}  // namespace

void EnvironmentManager::BindMethods(wm::MethodTable& t) {
    // Invoke finds a method by its string, so the name "SetUpMotherRoomDoor" bound below has to
    // match the one used in OnAwake.
    t.Add("SetupRooms", &EnvironmentManager::SetupRooms);
    t.Add("SetUpMotherRoomDoor", &EnvironmentManager::SetUpMotherRoomDoor);
    t.Add("LoadSceneAdditive", &EnvironmentManager::LoadSceneAdditive);
}

void EnvironmentManager::visit(wm::FieldVisitor& v) {
    v.field("wardrobe_dr", wardrobe_dr);
    v.field("wardrobe_kr", wardrobe_kr);
    v.field("drawer_collider", drawer_collider);
    v.field("cribDoor", cribDoor);
    v.field("microwaveoven_dummy", microwaveoven_dummy);
    v.field("tub", tub);
    v.field("tubtap", tubtap);
    v.field("tv_dr", tv_dr);
    v.field("washbasin", washbasin);
    v.field("garage_gate", garage_gate);
    v.field("machineOld", machineOld);
    v.field("toilet", toilet);
    v.field("fridgePutUpCollidera", fridgePutUpCollidera);
    v.field("highlightedObjects", highlightedObjects);
    v.field("drawer", drawer);
    v.field("fridgeDoorUpper", fridgeDoorUpper);
    v.field("fridgeDoorLower", fridgeDoorLower);
    v.field("mother_door", mother_door);
    v.field("oldRooms", oldRooms);
    v.field("newRooms", newRooms);
    v.field("isDestroyRoomAfterDisable", isDestroyRoomAfterDisable);
}

void EnvironmentManager::OnAwake() {
    VariableConstants::SetIS_HOUSE_LOADED(true);
    Close(drawer);
    // The low-memory house leaves its fridge doors as they are.
    if (!RunningChapter::Is(Chapter::LowMemoryHouse)) {
        Close(fridgeDoorUpper);
        Close(fridgeDoorLower);
    }
    Invoke("SetUpMotherRoomDoor", 2);
}

// Each old room gives way to its renovated version; a renovated list shorter than the old
// one leaves the rooms it does not reach without a replacement.
void EnvironmentManager::SetupRooms() {
    // The manager is not used further in this method; its presence alone decides whether the rooms
    // are swapped.
    if (!RoomsManager::Instance()) return;
    for (size_t i = 0; i < oldRooms.size(); ++i) {
        if (oldRooms[i]) oldRooms[i]->SetActive(false);
        // With three old rooms and two new ones, index 2 fails this bound and the third old room
        // is still switched off.
        if (i < newRooms.size() && newRooms[i]) newRooms[i]->SetActive(true);
        DestroyDisabledRoom(oldRooms[i].get());
    }
}

void EnvironmentManager::DestroyDisabledRoom(wm::GameObject* room) {
    // Unless the flag is set, the old room is only inactive and can be shown again.
    if (isDestroyRoomAfterDisable && room) wm::Destroy(room);
}

void EnvironmentManager::SetUpMotherRoomDoor() {
    if (!mother_door) return;
    const int index = wm::SceneManager::GetActiveScene().buildIndex();
    // The door is set in both directions: scene index 4 shows it, while index 2 hides it even if
    // it was active before.
    mother_door->SetActive(index == 1 || index == 4 || index == 12);
}

void EnvironmentManager::LoadSceneAdditive() {
    if (RoomsManager* rooms = RoomsManager::Instance()) rooms->LoadNewKidsRoom();
}
