/*
 * Visits the inherited numbers first, then adds its own v1.
 */
#include "core/TestMain2.h"

WM_REGISTER_COMPONENT(TestMain2)

void TestMain2::visit(wm::FieldVisitor& v) {
    TestBase::visit(v);
    v.field("v1", v1);
}
