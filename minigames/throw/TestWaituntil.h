#pragma once
// Waits for its flag and then says so in the log: a check that waiting routines run.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"

namespace ThrowGame {

class TestWaituntil : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(TestWaituntil, wm::MonoBehaviour, "TestWaituntil")
public:
    void visit(wm::FieldVisitor& v) override { v.field("StartBool", StartBool); }

    bool StartBool = false;

    void Start() override;

private:
    wm::Coroutine WaitForStart();
};

}  // namespace ThrowGame
