#pragma once
// Puts an item into one of three stored poses (world position, local rotation, local scale).

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "player/ItemPosition.h"

class ItemPositionManager : public wm::MonoBehaviour {
    WM_COMPONENT(ItemPositionManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    glm::vec3 pickup_position{0}, pickup_rotation{0}, pickup_scale{1};
    glm::vec3 hand_position{0}, hand_rotation{0}, hand_scale{1};
    glm::vec3 target_position{0}, target_rotation{0}, target_scale{1};

    void SetItemTransform(wm::GameObject* item, ItemPosition position);
};
