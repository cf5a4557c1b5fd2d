#pragma once
// Holds the two-party dialog of a chapter level's object and rewinds it when enabled.

#include "engine/core/MonoBehaviour.h"
#include "player/Dialog_System_Class.h"

class Dialog_System_Manager : public wm::MonoBehaviour {
    WM_COMPONENT(Dialog_System_Manager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override { v.field("Level_Dialogs", Level_Dialogs); }

    Dialog_System_Class Level_Dialogs;

    void OnEnable() override { Level_Dialogs.ResetDialog(); }
};
