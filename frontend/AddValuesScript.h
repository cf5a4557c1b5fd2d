#pragma once
// Fills the drop-down on its object with the numbers after `startValue` up to `endValue`.

#include "engine/core/MonoBehaviour.h"

class AddValuesScript : public wm::MonoBehaviour {
    WM_COMPONENT(AddValuesScript, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    int startValue = 0, endValue = 0;

    void AddValues();
};
