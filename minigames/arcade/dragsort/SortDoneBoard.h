#pragma once
// What the row sort's scene shows when every row is sorted: its board, told by the sort's
// done event.

#include "engine/core/MonoBehaviour.h"

class SortDoneBoard : public wm::MonoBehaviour {
    WM_COMPONENT(SortDoneBoard, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> board;

    void Show();
    // Whether a scene's board is up.
    static bool Shown();
};
