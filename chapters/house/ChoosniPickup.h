#pragma once
// The pacifier lying in the room: taking it makes it the held item, sends the player to the
// tap (or, washed, to the cradle) and advances the step text.

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class ChoosniPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(ChoosniPickup, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void PickUpItem() override;
    // Hides the pacifier and puts its scale back.
    void HideAfter2Sec();

    wm::Ref<wm::Transform> myTransform;
    glm::vec3 currentscale{1, 1, 1};
};
