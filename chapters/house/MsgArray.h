#pragma once
// The house chapter's texts: per level type the intro, wrong-action and incomplete-task
// texts, the step texts and the checklist lines; the toy names and the level-complete
// quotes. They come from one table file in the resources; readers use the fields directly.

#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/StepMessages.h"

class MsgArray : public Singleton<MsgArray>, public StepMessages {
    WM_COMPONENT(MsgArray, Singleton<MsgArray>)
public:
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr int kSlots = 40;  // rows by level type; the types in use fill 0 to 32
    static constexpr int kToys = 10;
    static constexpr const char* kTablePath = "Texts/HouseMessages";

    void visit(wm::FieldVisitor& v) override;

    // Per level type: entry 0 the intro, 1 the wrong-action text, 3 (four-entry rows) the
    // incomplete-task text.
    Rows msgList;
    // Per level type: the step texts, by step number.
    Rows taskMsgList;
    // Per level type: the checklist lines, as many as the step texts.
    Rows taskMsgList2;
    std::vector<std::string> level_complete_msgs;
    // By toy id, the index of the house controller's toy arrays.
    std::vector<std::string> toyNames;

    // The start fills the rows and the quotes read at creation.
    void Start() override;

    // `text` with each "{0}" replaced by `argument` ("{{" and "}}" stand for braces).
    static std::string Format(std::string_view text, std::string_view argument);
    // `text` formatted with the name of toy `toyId`; an unknown id formats with "".
    std::string WithToyName(std::string_view text, int toyId) const;
    // The level-complete quote of level type `levelType`: its own entry for types 0 to 2,
    // entry 21 for the plate washing, else a random entry from 3 to 19.
    std::string LevelCompleteQuote(int levelType) const;
    // The house's step text of the running level; the low-memory house has its own tables.
    void SetMessage(int step) override;

protected:
    // Every row empty, 20 empty quotes, and the toy names from the table file.
    void OnAwake() override;

private:
    // What the table file gives, held from creation until the start.
    Rows msgRows_, stepRows_, checklistRows_;
    std::vector<std::string> quotes_;
};
