#pragma once
// One exchange of a two-party dialog: the partner's line, then the mother's, each with its
// pause, its scene-bound event and its skip flags.

#include <string>

#include "engine/core/EventList.h"

struct Single_Dialog {
    std::string Other_Dialog;
    float OtherDelay = 0;
    wm::EventList Partner_Action_Event;
    bool Partner_SkipNext = false;
    std::string Player_Dialog;
    float PlayerDelay = 0;
    wm::EventList Player_Action_Event;
    bool Player_SkipNext = false;
    bool Player_Skip = false;
    bool Partner_Skip = false;

    void visit(wm::FieldVisitor& v) {
        v.field("Other_Dialog", Other_Dialog);
        v.field("OtherDelay", OtherDelay);
        v.field("Partner_Action_Event", Partner_Action_Event);
        v.field("Partner_SkipNext", Partner_SkipNext);
        v.field("Player_Dialog", Player_Dialog);
        v.field("PlayerDelay", PlayerDelay);
        v.field("Player_Action_Event", Player_Action_Event);
        v.field("Player_SkipNext", Player_SkipNext);
        v.field("Player_Skip", Player_Skip);
        v.field("Partner_Skip", Partner_Skip);
    }
};
