#pragma once
// One yes/no question of a story chat: the two button labels and the line each answer puts
// after the question.

#include <string>

#include "engine/core/FieldVisitor.h"

struct ChatingDialogChoiceItem {
    std::string choiceMsg;
    std::string choiceBtnYesTxt, choiceBtnNoTxt;
    std::string choiceYesMsg, choiceNoMsg;

    void visit(wm::FieldVisitor& v) {
        v.field("choiceMsg", choiceMsg);
        v.field("choiceBtnYesTxt", choiceBtnYesTxt);
        v.field("choiceBtnNoTxt", choiceBtnNoTxt);
        v.field("choiceYesMsg", choiceYesMsg);
        v.field("choiceNoMsg", choiceNoMsg);
    }
};
