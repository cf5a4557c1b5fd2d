#pragma once
// Body and head hit chances of three enemies and two bosses, a data record set in its asset.

#include "engine/core/FieldVisitor.h"

struct OpponentsData {
    int E1_bodyChances = 0, E1_headChances = 0;
    int E2_bodyChances = 0, E2_headChances = 0;
    int E3_bodyChances = 0, E3_headChances = 0;
    int B1_bodyChances = 0, B1_headChances = 0;
    int B2_bodyChances = 0, B2_headChances = 0;

    void visit(wm::FieldVisitor& v) {
        v.field("E1_bodyChances", E1_bodyChances);
        v.field("E1_headChances", E1_headChances);
        v.field("E2_bodyChances", E2_bodyChances);
        v.field("E2_headChances", E2_headChances);
        v.field("E3_bodyChances", E3_bodyChances);
        v.field("E3_headChances", E3_headChances);
        v.field("B1_bodyChances", B1_bodyChances);
        v.field("B1_headChances", B1_headChances);
        v.field("B2_bodyChances", B2_bodyChances);
        v.field("B2_headChances", B2_headChances);
    }
};
