/*
 * Hands two integers, both 0 by default, to the field visitor.
 */
#include "core/TestBase.h"

WM_REGISTER_COMPONENT(TestBase)

void TestBase::visit(wm::FieldVisitor& v) {
    v.field("p1", p1);
    v.field("p2", p2);
}
