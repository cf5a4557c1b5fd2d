#pragma once
// Hands out the slots of the scene's lightmap list, one to each room lighting as it is
// created, 0, 1, 2 … for as long as it lives.

#include "core/Singleton.h"

class LightObjReference : public Singleton<LightObjReference> {
    WM_COMPONENT(LightObjReference, Singleton<LightObjReference>)
public:
    void visit(wm::FieldVisitor& v) override { v.field("valueofIndex", valueofIndex); }

    int valueofIndex = -1;  // the last slot handed out
};
