#pragma once
// A suitcase piece: it floats before the camera along the finger's ray while dragged and
// stays only in the slot of its own ID, for good.

#include <glm/vec3.hpp>

#include "chapters/night/chores/InteractionBase.h"

class Luguage_Pickable_Interactable : public InteractionBase {
    WM_COMPONENT(Luguage_Pickable_Interactable, InteractionBase)
public:
    static constexpr float kHoldDistance = 1.25f;

    void visit(wm::FieldVisitor& v) override;

    int ID = 0;
    glm::vec3 OffsetPos{0};
    wm::Ref<wm::GameObject> receivingIndicator;

    void OnClickDown() override;
    void OnDrag(const glm::vec3& TouchPos, const glm::vec3& Direction) override;
    void OnClickUp(wm::GameObject* Obj) override;
};
