#pragma once
// The house's shared fixtures for every chapter controller: it closes the drawer and the
// fridge doors when the house starts, shows the mother's door where it belongs, and swaps
// each old room for its renovated version.

#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

class EnvironmentManager : public Singleton<EnvironmentManager> {
    WM_COMPONENT(EnvironmentManager, Singleton<EnvironmentManager>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    void SetupRooms();
    void DestroyDisabledRoom(wm::GameObject* room);
    void SetUpMotherRoomDoor();
    void LoadSceneAdditive();

    using ObjectRef = wm::Ref<wm::GameObject>;
    ObjectRef wardrobe_dr, wardrobe_kr, drawer_collider, cribDoor, microwaveoven_dummy, tub, tubtap, tv_dr,
        washbasin, garage_gate, machineOld, toilet, fridgePutUpCollidera;
    std::vector<ObjectRef> highlightedObjects;
    ObjectRef drawer;
    ObjectRef fridgeDoorUpper, fridgeDoorLower;
    ObjectRef mother_door;
    std::vector<ObjectRef> oldRooms, newRooms;  // 0 kids room, 1 baby room, 2 kitchen
    bool isDestroyRoomAfterDisable = false;

protected:
    void OnAwake() override;
};
