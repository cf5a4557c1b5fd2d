#pragma once
// The kid's homework notebook: it opens, and 1.2 s later the notebook dialog shows.

#include "engine/core/MonoBehaviour.h"
#include "player/IPickable.h"

class NotePadPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(NotePadPickup, wm::MonoBehaviour)
public:
    static constexpr float kOpening = 1.2f;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("id", id); }
    void PickUpItem() override;
    void ShowNoteBook();

    int id = 66;
};
