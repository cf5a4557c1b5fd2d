/*
 * Reads the house's texts from one JSON table and serves them by level number and step. OnAwake
 * fills the lists with empty texts and parses the table into private rows. Start moves those rows
 * into the lists that the lookups use, so SetMessage finds no step before then, though the toy
 * names are ready at once. A missing or broken table is logged and leaves the empty texts.
 */
#include "chapters/house/MsgArray.h"

#include <stdexcept>

#include "chapters/common/TextTables.h"
#include "chapters/house/ReferenceManager.h"
#include "core/Plug.h"
#include "core/VariableConstants.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "frontend/TaskListManager.h"

WM_REGISTER_COMPONENT(MsgArray)

namespace {
// Core asks for the step texts through its own interface; the house's table answers.
const bool pluggedIn [[maybe_unused]] = Plug<StepMessages>::Set([]() -> StepMessages* { return MsgArray::Instance(); });

struct Tables {
    MsgArray::Rows msg, steps, checklist;
    std::vector<std::string> quotes, toys;
};

using text_tables::Member;
using text_tables::Strings;

Tables Read(const std::string& text) {
    const wm::Json root = wm::ObjectSerializer::Parse(text, MsgArray::kTablePath);
    // Each list gets kSlots rows from the start, so a level number can be used directly as an
    // index.
    Tables t{MsgArray::Rows(MsgArray::kSlots), MsgArray::Rows(MsgArray::kSlots), MsgArray::Rows(MsgArray::kSlots),
             Strings(Member(root, "level_complete_msgs", "the table"), "level_complete_msgs"),
             Strings(Member(root, "toyNames", "the table"), "toyNames")};
    if (t.toys.size() != MsgArray::kToys) throw std::runtime_error("toyNames does not hold 10 names");
    const auto levels = text_tables::PerLevel(root, MsgArray::kSlots, "type", false);
    for (size_t n = 0; n < levels.size(); ++n) {
        // A level type without an entry keeps its empty rows, and SetMessage then returns without
        // a change.
        if (!levels[n]) continue;
        const wm::Json& level = *levels[n];
        const std::string where = "level type " + std::to_string(n);
        t.msg[n] = Strings(Member(level, "msgList", where), where + " msgList");
        t.steps[n] = Strings(Member(level, "taskMsgList", where), where + " taskMsgList");
        t.checklist[n] = Strings(Member(level, "taskMsgList2", where), where + " taskMsgList2");
        // One uneven level refuses the whole table: 5 step texts with 4 checklist lines throw
        // here.
        if (t.steps[n].size() != t.checklist[n].size())
            throw std::runtime_error(where + " has not as many checklist lines as step texts");
    }
    return t;
}

}  // namespace

void MsgArray::visit(wm::FieldVisitor& v) {
    v.field("msgList", msgList);
    v.field("taskMsgList", taskMsgList);
    v.field("taskMsgList2", taskMsgList2);
    v.field("level_complete_msgs", level_complete_msgs);
    v.field("toyNames", toyNames);
}

void MsgArray::OnAwake() {
    msgList = taskMsgList = taskMsgList2 = Rows(kSlots);
    level_complete_msgs.assign(20, "");
    toyNames.assign(kToys, "");
    const auto file = wm::Resources::Load<wm::TextAsset>(kTablePath);
    if (!file) {
        wm::Log::Error(std::string("MsgArray: no house texts at '") + kTablePath + "'; the texts stay empty");
        return;
    }
    try {
        // The members are filled only after Read has returned, so a throw inside it cannot leave
        // half a table behind.
        Tables t = Read(file->text);
        toyNames = std::move(t.toys);
        msgRows_ = std::move(t.msg);
        stepRows_ = std::move(t.steps);
        checklistRows_ = std::move(t.checklist);
        quotes_ = std::move(t.quotes);
    } catch (const std::exception& e) {
        wm::Log::Error(std::string("MsgArray: the house texts at '") + kTablePath + "' are broken (" + e.what() +
                       "); the texts stay empty");
    }
}

void MsgArray::Start() {
    // The rows are cleared below, so a further run would also stop here and keep the lists already
    // moved.
    if (stepRows_.empty()) return;  // nothing read: the empty texts stay
    msgList = std::move(msgRows_);
    taskMsgList = std::move(stepRows_);
    taskMsgList2 = std::move(checklistRows_);
    level_complete_msgs = std::move(quotes_);
    msgRows_.clear();
    stepRows_.clear();
    checklistRows_.clear();
    quotes_.clear();
}

// Puts the argument in place of each {0} and turns a doubled brace into a single one. "Take {0}"
// with "car" gives "Take car", and "{{0}}" gives "{0}". The argument is copied as it is, so braces
// in it are not read as a pattern.
std::string MsgArray::Format(std::string_view text, std::string_view argument) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("{0}")) {
            out += argument;
            // Skips two characters here and the third by the loop's own step.
            i += 2;
        } else if (rest.starts_with("{{") || rest.starts_with("}}")) {
            out += text[i];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string MsgArray::WithToyName(std::string_view text, int toyId) const {
    // An id outside the list puts an empty name into the text instead of reading past the end.
    const bool known = toyId >= 0 && toyId < static_cast<int>(toyNames.size());
    return Format(text, known ? std::string_view(toyNames[toyId]) : std::string_view());
}

// Level types 0 to 2 have quotes of their own at the same index and the plate washing uses index
// 21; the others draw one at random.
std::string MsgArray::LevelCompleteQuote(int levelType) const {
    int index = 0;
    if (levelType >= 0 && levelType <= 2)
        index = levelType;
    else if (levelType == VariableConstants::LEVEL_WASH_PLATES)
        index = 21;
    else
        index = wm::Random::Range(3, 20);
    // Index 21 needs at least 22 quotes; with the 20 empty defaults the result is an empty text.
    return index < static_cast<int>(level_complete_msgs.size()) ? level_complete_msgs[index] : std::string();
}

void MsgArray::SetMessage(int step) {
    ReferenceManager* house = ReferenceManager::Instance();
    if (!house) return;
    const int level = house->currentLevel;
    if (level < 0 || level >= static_cast<int>(taskMsgList.size())) return;
    const auto& row = taskMsgList[level];
    // A step outside the row leaves both the label and the task list as they were.
    if (step < 0 || step >= static_cast<int>(row.size())) return;
    if (house->currentTaskMsg) house->currentTaskMsg->text = row[step];
    // Showing a step means the one before it is done: step 3 shows row[3] and completes task 2,
    // and step 0 passes -1.
    if (TaskListManager* tasks = TaskListManager::Instance()) tasks->SetTaskCompleted(step - 1);
}
