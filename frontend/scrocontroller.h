#pragma once
// One entry of the year picker: a text holding a year number.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class scrocontroller : public wm::MonoBehaviour {
    WM_COMPONENT(scrocontroller, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("text", text); }

    wm::Ref<wm::Text> text;
};
