#pragma once
// The birth-date gate's scroll-wheel year picker; its centred entry is the chosen year.

#include "core/Singleton.h"
#include "frontend/scrocontroller.h"

class year : public Singleton<year> {
    WM_COMPONENT(year, Singleton<year>)
public:
    void visit(wm::FieldVisitor& v) override { v.field("centred", centred); }

    // The entry standing in the middle of the wheel.
    wm::Ref<scrocontroller> centred;
};
