#pragma once
// Margins inside a box, in canvas units.

#include "engine/core/FieldVisitor.h"

namespace wm {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    void visit(FieldVisitor& v) {
        v.field("left", left);
        v.field("right", right);
        v.field("top", top);
        v.field("bottom", bottom);
    }
};

}  // namespace wm
