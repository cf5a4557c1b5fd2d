#pragma once
// A pile's marker for the race's rival: where it walks, and whether the pile is used up.

#include "engine/core/MonoBehaviour.h"

namespace DiaperGame {

class Target : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(Target, wm::MonoBehaviour, "DiaperGame.Target")
public:
    void visit(wm::FieldVisitor& v) override;
    bool hasCheckedOut = false;
};

}  // namespace DiaperGame
