#pragma once
// Loads the first renovated room from the game's resources when it starts, places it at
// the anchor's local position under itself and lights its light plane.

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class RoomsLoadUnloadHandler : public wm::MonoBehaviour {
    WM_COMPONENT(RoomsLoadUnloadHandler, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void LoadHouseRoomFromResources(int id, const std::string& path, wm::GameObject* parent);

    std::vector<std::string> roomspath{"kidsroom", "NewBabyRoom", "NewKitchen"};
    std::vector<wm::Ref<wm::GameObject>> roomsLightPlanes;
    wm::Ref<wm::Transform> worldTransform;
    wm::Ref<wm::GameObject> objectLoaded;
};
