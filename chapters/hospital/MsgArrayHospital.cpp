/*
 * Loads the chapter's texts on awake and serves them by level. Read parses the file into three
 * tables that share the level id as row index, and rejects wrong, repeated or missing levels.
 * ShowStep and Title then look up rows with bounds checks, so a bad index gives no text instead of
 * an error.
 */
#include "chapters/hospital/MsgArrayHospital.h"

#include <stdexcept>

#include "chapters/common/TextTables.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

WM_REGISTER_COMPONENT(MsgArrayHospital)

namespace {
using text_tables::Member;
using text_tables::Strings;
}  // namespace

void MsgArrayHospital::visit(wm::FieldVisitor& v) {
    v.field("msgList", msgList);
    v.field("taskMsgList", taskMsgList);
    v.field("taskMsgList2", taskMsgList2);
}

void MsgArrayHospital::ShowStep(wm::Text* text, int level, int id) {
    auto* texts = Instance();
    // Level 10 passes this test, but its row is empty, so the id test below leaves the text alone.
    if (!texts || !text || level < 0 || level >= static_cast<int>(texts->taskMsgList.size())) return;
    const auto& row = texts->taskMsgList[static_cast<size_t>(level)];
    if (id >= 0 && id < static_cast<int>(row.size())) text->text = row[static_cast<size_t>(id)];
}

std::string MsgArrayHospital::Title(int level) {
    auto* texts = Instance();
    if (!texts || level < 0 || level >= static_cast<int>(texts->msgList.size())) return {};
    const auto& row = texts->msgList[static_cast<size_t>(level)];
    return row.empty() ? std::string() : row[0];
}

void MsgArrayHospital::Read(const std::string& text, Rows& titles, Rows& steps, Rows& checklist) {
    const wm::Json root = wm::ObjectSerializer::Parse(text, kTablePath);
    // All three tables are replaced at full size first, so levels may come in any order and slot
    // 10 stays empty.
    titles = steps = checklist = Rows(kSlots);
    const wm::Json& levels = Member(root, "levels", "the table");
    if (!levels.is_array()) throw std::runtime_error("levels is not a list");
    std::vector<bool> seen(kSlots, false);
    for (const auto& level : levels) {
        const wm::Json& id = Member(level, "level", "a level");
        // The type is tested first because get would throw its own error on a text; 10 and -1 are
        // refused by the range.
        if (!id.is_number_integer() || id.get<int>() < 0 || id.get<int>() >= kLevels)
            throw std::runtime_error("a level id is not a whole number from 0 to 9");
        const int n = id.get<int>();
        const std::string where = "level " + std::to_string(n);
        // Without this a second entry would silently overwrite the first.
        if (seen[n]) throw std::runtime_error(where + " is given twice");
        seen[n] = true;
        const wm::Json& title = Member(level, "title", where);
        if (!title.is_string()) throw std::runtime_error(where + " title is not a text");
        titles[n] = {title.get<std::string>(), "", ""};
        steps[n] = Strings(Member(level, "taskMsgList", where), where + " taskMsgList");
        checklist[n] = Strings(Member(level, "taskMsgList2", where), where + " taskMsgList2");
    }
    // Names the lowest absent level: a file with 0 to 6, 8 and 9 fails on level 7.
    for (int n = 0; n < kLevels; ++n)
        if (!seen[n]) throw std::runtime_error("level " + std::to_string(n) + " is missing");
}

void MsgArrayHospital::OnAwake() {
    const auto file = wm::Resources::Load<wm::TextAsset>(kTablePath);
    if (!file) throw wm::SceneFileError(std::string("MsgArrayHospital: no hospital texts at '") + kTablePath + "'");
    try {
        // Fills the fields directly, replacing whatever the scene data put there.
        Read(file->text, msgList, taskMsgList, taskMsgList2);
    } catch (const std::exception& e) {
        // Parse and table errors are rethrown as one scene error that keeps the original reason
        // and adds the path.
        throw wm::SceneFileError(std::string("MsgArrayHospital: the hospital texts at '") + kTablePath +
                                 "' are broken: " + e.what());
    }
}
