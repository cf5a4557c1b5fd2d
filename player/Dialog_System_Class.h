#pragma once
// A two-party dialog of a chapter level and its cursor: for each exchange the partner's
// line, then the mother's, then "End_Dialog" for ever.

#include <memory>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Resources.h"
#include "player/Single_Dialog.h"
#include "player/This_Dialog_Data.h"

struct Dialog_System_Class {
    static constexpr const char* kEndDialog = "End_Dialog";

    std::shared_ptr<wm::Sprite> PlayerImage, OtherImage;
    bool Is_Dialog_Complete = false;
    int Current_Dialog_Index = 0;
    bool Is_Player_Communicating = true;  // the partner's line comes next
    std::vector<Single_Dialog> _Single_Dialog;
    wm::EventList Dialog_Completed_Action_Event;

    void visit(wm::FieldVisitor& v) {
        v.field("PlayerImage", PlayerImage);
        v.field("OtherImage", OtherImage);
        v.field("_Single_Dialog", _Single_Dialog);
        v.field("Dialog_Completed_Action_Event", Dialog_Completed_Action_Event);
    }

    This_Dialog_Data Next_Line_In_Dialog();
    // Rewinds, and in the shopping chapter hides the current-task panel while the dialog is up.
    void ResetDialog();
    void Dialog_End_Event();
};
