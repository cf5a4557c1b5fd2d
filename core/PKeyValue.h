#pragma once
// One row of a mini-game leaderboard: a name and its score, as text.

#include <string>

#include "engine/core/FieldVisitor.h"

struct PKeyValue {
    std::string pKey, pValue;

    void visit(wm::FieldVisitor& v) {
        v.field("pKey", pKey);
        v.field("pValue", pValue);
    }
};
