/*
 * Start loads just the first path of the list, while the loader takes any id and path it is given.
 * A successful load overwrites objectLoaded and leaves a room loaded earlier in the scene.
 */
#include "chapters/house/RoomsLoadUnloadHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(RoomsLoadUnloadHandler)

void RoomsLoadUnloadHandler::visit(wm::FieldVisitor& v) {
    v.field("roomspath", roomspath);
    v.field("roomsLightPlanes", roomsLightPlanes);
    v.field("worldTransform", worldTransform);
}

void RoomsLoadUnloadHandler::Start() {
    if (!roomspath.empty()) LoadHouseRoomFromResources(0, roomspath[0], gameObject());
}

// A path naming nothing leaves the room unloaded; a light plane the list does not reach
// is skipped.
void RoomsLoadUnloadHandler::LoadHouseRoomFromResources(int id, const std::string& path, wm::GameObject* parent) {
    auto prefab = wm::Resources::Load<wm::Prefab>(path);
    if (!prefab || !parent) return;
    wm::GameObject* room = wm::Instantiate(prefab);
    if (!room) return;
    // Parent first, because the local position set next is measured from this parent.
    room->transform()->SetParent(parent->transform(), true);
    if (worldTransform) room->transform()->SetLocalPosition(worldTransform->localPosition());
    objectLoaded = room;
    // The id only picks the light plane: with two planes, id 2 still loads the room but lights
    // nothing.
    if (id >= 0 && id < static_cast<int>(roomsLightPlanes.size()) && roomsLightPlanes[id])
        roomsLightPlanes[id]->SetActive(true);
}
