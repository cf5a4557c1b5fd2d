#pragma once
// The birth-date gate's scroll-wheel year picker; its centred entry is the chosen year.

#include "core/Singleton.h"
#include "engine/core/Color.h"
#include "frontend/scrocontroller.h"

class year : public Singleton<year> {
    WM_COMPONENT(year, Singleton<year>)
public:
    void visit(wm::FieldVisitor& v) override;

    int startingYear = 0;
    wm::Ref<scrocontroller> centred;  // the entry standing in the middle of the wheel
    wm::Color Dimcolor{0.6f, 0.6f, 0.6f, 1}, WhiteColor = wm::Color::White();
};
