#pragma once
// A scene script on the shared numbers of TestBase, with one number of its own.

#include "core/TestBase.h"

class TestMain2 : public TestBase {
    WM_COMPONENT(TestMain2, TestBase)
public:
    int v1 = 0;
    void visit(wm::FieldVisitor& v) override;
};
