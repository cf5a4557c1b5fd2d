/*
 * Steps a cursor through the exchanges of a dialog and returns one line per call.
 * Is_Player_Communicating picks the half and Current_Dialog_Index the exchange, so a dialog of one
 * exchange gives its two lines on the first two calls and the end marker on the third. ResetDialog
 * must run before a replay.
 */
#include "player/Dialog_System_Class.h"

#include "core/DialogUtils.h"
#include "core/RunningChapter.h"

This_Dialog_Data Dialog_System_Class::Next_Line_In_Dialog() {
    const int i = Current_Dialog_Index;
    // An empty list ends on the first call, and a further call past the end raises the completed
    // event again.
    if (i < 0 || i >= static_cast<int>(_Single_Dialog.size())) {
        Is_Dialog_Complete = true;
        Dialog_End_Event();
        return {kEndDialog, 0, false, false};
    }
    Single_Dialog& exchange = _Single_Dialog[static_cast<size_t>(i)];
    if (Is_Player_Communicating) {
        This_Dialog_Data step{exchange.Other_Dialog, exchange.OtherDelay, exchange.Partner_SkipNext,
                              exchange.Partner_Skip};
        // The half flips before the event, so a handler that calls ResetDialog keeps the rewound
        // cursor.
        Is_Player_Communicating = false;
        if (exchange.Partner_Action_Event.listenerCount() > 0) exchange.Partner_Action_Event.Invoke();
        return step;
    }
    This_Dialog_Data step{exchange.Player_Dialog, exchange.PlayerDelay, exchange.Player_SkipNext, exchange.Player_Skip};
    // The mother's event still sees the exchange it belongs to.
    if (exchange.Player_Action_Event.listenerCount() > 0) exchange.Player_Action_Event.Invoke();
    Is_Player_Communicating = true;
    ++Current_Dialog_Index;
    return step;
}

void Dialog_System_Class::ResetDialog() {
    Current_Dialog_Index = 0;
    Is_Dialog_Complete = false;
    Is_Player_Communicating = true;
    if (!RunningChapter::Is(Chapter::Shopping)) return;
    if (DialogUtils* hub = DialogUtils::Instance(); hub && hub->currenTaskContent) hub->currenTaskContent->SetActive(false);
}

void Dialog_System_Class::Dialog_End_Event() {
    if (Dialog_Completed_Action_Event.listenerCount() > 0) Dialog_Completed_Action_Event.Invoke();
}
