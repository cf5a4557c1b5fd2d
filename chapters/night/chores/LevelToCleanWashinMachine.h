#pragma once
// The washing machine's hook: a click hides the machine; no chore stands behind it.

#include "engine/core/MonoBehaviour.h"

class LevelToCleanWashinMachine : public wm::MonoBehaviour {
    WM_COMPONENT(LevelToCleanWashinMachine, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override { v.field("washingMachineObject", washingMachineObject); }

    wm::Ref<wm::GameObject> washingMachineObject;

    void OnLevelInit() {}
    void OnWashingMachineClicked();
    void OnLevelcompleted() {}
};
