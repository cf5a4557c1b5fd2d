/*
 * Loads the chapter's texts from one JSON resource as the component wakes and keeps them in two
 * tables, indexed by level and then by position. `OnAwake` fetches the file, `Read` parses it into
 * both tables, and `StepText` looks up single texts from then on.
 */
#include "chapters/shopping/MsgArrayMarket.h"

#include <stdexcept>

#include "chapters/common/TextTables.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(MsgArrayMarket)

void MsgArrayMarket::visit(wm::FieldVisitor& v) {
    v.field("taskMsgList", taskMsgList);
    v.field("taskMsgList2", taskMsgList2);
}

// The pointer leads into the table itself, so it holds only until the table is next refilled.
const std::string* MsgArrayMarket::StepText(int level, int id) const {
    if (level < 0 || level >= static_cast<int>(taskMsgList.size())) return nullptr;
    const auto& steps = taskMsgList[static_cast<size_t>(level)];
    return id >= 0 && id < static_cast<int>(steps.size()) ? &steps[static_cast<size_t>(id)] : nullptr;
}

void MsgArrayMarket::Read(const std::string& text, Rows& steps, Rows& checklist) {
    using text_tables::Member;
    using text_tables::Strings;
    const wm::Json root = wm::ObjectSerializer::Parse(text, kTablePath);
    // Both tables start over with 11 empty rows. The levels fill 0 to 9, so `StepText(10, 0)`
    // finds an empty row and gives null.
    steps = checklist = Rows(kSlots);
    const auto levels = text_tables::PerLevel(root, kLevels);
    for (size_t n = 0; n < levels.size(); ++n) {
        // Handed down so that an error can name its place, such as "level 3 taskMsgList2".
        const std::string where = "level " + std::to_string(n);
        steps[n] = Strings(Member(*levels[n], "taskMsgList", where), where + " taskMsgList");
        checklist[n] = Strings(Member(*levels[n], "taskMsgList2", where), where + " taskMsgList2");
    }
}

void MsgArrayMarket::OnAwake() {
    const auto file = wm::Resources::Load<wm::TextAsset>(kTablePath);
    if (!file) throw wm::SceneFileError(std::string("MsgArrayMarket: no supermarket texts at '") + kTablePath + "'");
    try {
        Read(file->text, taskMsgList, taskMsgList2);
    } catch (const std::exception& e) {
        // Rethrown as the scene's own error type, with the path in front and the parser's detail
        // kept.
        throw wm::SceneFileError(std::string("MsgArrayMarket: the supermarket texts at '") + kTablePath +
                                 "' are broken: " + e.what());
    }
}
