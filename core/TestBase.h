#pragma once
// A scene script that only carries two numbers for the scripts derived from it.

#include "engine/core/MonoBehaviour.h"

class TestBase : public wm::MonoBehaviour {
    WM_COMPONENT(TestBase, wm::MonoBehaviour)
public:
    int p1 = 0, p2 = 0;
    void visit(wm::FieldVisitor& v) override;
};
