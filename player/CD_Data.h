#pragma once
// One story chat: its id (the story plan it opens), its lines, and the questions asked
// after given lines.

#include <vector>

#include "engine/core/FieldVisitor.h"
#include "player/ChatingDialogChoiceItem.h"
#include "player/Single_Dialog_Message.h"

struct CD_Data {
    int id = 0;
    bool hasChoiceOption = false;
    int choiceId = 0;  // the next question to ask
    std::vector<ChatingDialogChoiceItem> choiceItems;
    std::vector<int> choiceTriggerPoints;  // line indices after which a question shows
    std::vector<Single_Dialog_Message> _Single_Dialog;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("hasChoiceOption", hasChoiceOption);
        v.field("choiceId", choiceId);
        v.field("choiceItems", choiceItems);
        v.field("choiceTriggerPoints", choiceTriggerPoints);
        v.field("_Single_Dialog", _Single_Dialog);
    }
};
