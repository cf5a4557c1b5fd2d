#pragma once
// The line cursor of a story chat: which line comes next, and whether the chat is over.

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "player/DialogMessageData.h"
#include "player/Single_Dialog_Message.h"

struct ChatMessage {
    using PlayerType = ChatPlayerType;
    static constexpr const char* kEndDialog = "End_Dialog";

    bool Is_Dialog_Complete = false;
    int Current_Dialog_Index = 0;
    bool Is_Player_Communicating = true;
    std::vector<Single_Dialog_Message> _Single_Dialog;
    wm::EventList Dialog_Completed_Action_Event;

    void visit(wm::FieldVisitor& v) { v.field("Dialog_Completed_Action_Event", Dialog_Completed_Action_Event); }

    void ResetDialog();
    void SetDialogMessageData(std::vector<Single_Dialog_Message> lines);
    // The line at the cursor, which stays where it is; past the end, the chat is over.
    DialogMessageData Next_Line_In_Dialog();
    // Jumps past the last line: the chat is over.
    DialogMessageData Final_Line_In_Dialog();
    void SetNextDialogMessage(const std::string& msg, int index);
    void Dialog_End_Event();

    int lineCount() const { return static_cast<int>(_Single_Dialog.size()); }

private:
    DialogMessageData End();
};
