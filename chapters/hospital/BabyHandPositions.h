#pragma once
// Two hand poses of the baby, kept as the scene sets them.

#include "chapters/hospital/TwoPoses.h"
#include "engine/core/MonoBehaviour.h"

class BabyHandPositions : public wm::MonoBehaviour, public TwoPoses {
    WM_COMPONENT(BabyHandPositions, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    int id = 29;
};
