#pragma once
// The framework's plain pickable: picked and dropped like any interactable, it stays where it
// is while the finger drags.

#include "chapters/night/chores/InteractionBase.h"

class Pickable_Interactable : public InteractionBase {
    WM_COMPONENT(Pickable_Interactable, InteractionBase)
public:
    void OnClickDown() override;
    void OnClickUp(wm::GameObject* Obj) override;
};
