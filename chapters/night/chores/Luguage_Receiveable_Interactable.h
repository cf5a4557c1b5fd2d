#pragma once
// A slot in the suitcase, filled once by the piece of its ID.

#include "chapters/night/chores/InteractionBase.h"

class Luguage_Receiveable_Interactable : public InteractionBase {
    WM_COMPONENT(Luguage_Receiveable_Interactable, InteractionBase)
public:
    void visit(wm::FieldVisitor& v) override;

    int ID = 0;
    bool IsFilled = false;

    void Receive_Item(wm::GameObject* Obj);
};
