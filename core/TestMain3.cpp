/*
 * Passes the base class's fields to the visitor before v1.
 */
#include "core/TestMain3.h"

WM_REGISTER_COMPONENT(TestMain3)

void TestMain3::visit(wm::FieldVisitor& v) {
    TestBase::visit(v);
    v.field("v1", v1);
}
