#pragma once
// One personality quiz as the quiz table holds it: its questions with their right answers,
// the trait it credits and by how much, and the texts of a full win, a narrow win and a loss.

#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

struct QuizData {
    int id = 0;
    std::string question;
    std::vector<std::string> choiceOptions;
    std::vector<int> correctOptions;
    bool isMarked = false;
    std::vector<int> markedOptions = std::vector<int>(1, -1);  // the chosen answer goes to element 0
    int maxMarkableOptions = 1;

    void visit(wm::FieldVisitor& v) {
        v.field("id", id);
        v.field("question", question);
        v.field("choiceOptions", choiceOptions);
        v.field("correctOptions", correctOptions);
        v.field("markedOptions", markedOptions);
        v.field("maxMarkableOptions", maxMarkableOptions);
    }
};

struct QuizCompleteMsg {
    std::string title, msg;

    void visit(wm::FieldVisitor& v) {
        v.field("title", title);
        v.field("msg", msg);
    }
};

struct QuizScriptable {
    std::vector<QuizData> quizdata;
    int traitGivenOnReward = 0;  // a TraitType value
    int baseTraitid = 0;         // 0 the baby's quiz, otherwise the mother's
    int traitAmount = 0;
    QuizCompleteMsg winMsg, normalWinMsg, loseMsg;

    void visit(wm::FieldVisitor& v) {
        v.field("quizdata", quizdata);
        v.field("traitGivenOnReward", traitGivenOnReward);
        v.field("baseTraitid", baseTraitid);
        v.field("traitAmount", traitAmount);
        v.field("winMsg", winMsg);
        v.field("normalWinMsg", normalWinMsg);
        v.field("loseMsg", loseMsg);
    }
};
