/*
 * Keeps a cursor over the lines of a chat. Next_Line_In_Dialog reads without advancing, so the
 * caller moves Current_Dialog_Index itself. Reading outside the list or jumping to its end goes
 * through End, which marks the chat as over, raises the event and returns the end marker.
 */
#include "player/ChatMessage.h"

void ChatMessage::ResetDialog() {
    Current_Dialog_Index = 0;
    Is_Dialog_Complete = false;
    Is_Player_Communicating = true;
}

void ChatMessage::SetDialogMessageData(std::vector<Single_Dialog_Message> lines) {
    _Single_Dialog = std::move(lines);
    Current_Dialog_Index = 0;
}

DialogMessageData ChatMessage::Next_Line_In_Dialog() {
    if (Current_Dialog_Index < 0 || Current_Dialog_Index >= lineCount()) return End();
    const Single_Dialog_Message& line = _Single_Dialog[static_cast<size_t>(Current_Dialog_Index)];
    return {line.Message, line.Delay};
}

DialogMessageData ChatMessage::Final_Line_In_Dialog() {
    Current_Dialog_Index = lineCount();
    return End();
}

// Runs for every read past the end, so a caller that keeps asking raises the event again.
DialogMessageData ChatMessage::End() {
    Is_Dialog_Complete = true;
    Dialog_End_Event();
    return {kEndDialog, 0};
}

void ChatMessage::SetNextDialogMessage(const std::string& msg, int index) {
    if (index >= 0 && index < lineCount()) _Single_Dialog[static_cast<size_t>(index)].Message = msg;
}

void ChatMessage::Dialog_End_Event() {
    if (Dialog_Completed_Action_Event.listenerCount() > 0) Dialog_Completed_Action_Event.Invoke();
}
