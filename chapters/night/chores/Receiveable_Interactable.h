#pragma once
// The framework's plain receiver: it takes dropped objects and is never picked itself.

#include "chapters/night/chores/InteractionBase.h"

class Receiveable_Interactable : public InteractionBase {
    WM_COMPONENT(Receiveable_Interactable, InteractionBase)
public:
    void OnClickDown() override;
    void OnClickUp(wm::GameObject* Obj) override;
};
