#pragma once
// What the puzzle's input shares with its objects during one touch: the interactable the
// touch began on, the one in hand and where the finger is.

#include <glm/vec3.hpp>

#include "chapters/night/chores/InteractionBase.h"

struct InteractionData {
    wm::Ref<InteractionBase> interactionBase_Pickable;
    wm::Ref<InteractionBase> CurrentInteractable;
    glm::vec3 CurrentTouchPos{0};

    void Reset_InteractionData() { *this = {}; }
};
