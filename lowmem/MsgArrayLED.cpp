/*
 * Reads the house's texts from a JSON resource into private staging members at awake, then moves
 * them into the public ones at start. Until then the public rows and quotes are blank, while the
 * toy names are already final. The parser fills a complete local table first, so a file that
 * throws halfway changes none of the members.
 */
#include "lowmem/MsgArrayLED.h"

#include <stdexcept>

#include "chapters/common/TextTables.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"

namespace led {

WM_REGISTER_COMPONENT(MsgArrayLED)

namespace {

using text_tables::Member;
using text_tables::Strings;

struct Tables {
    MsgArrayLED::Rows msg, steps;
    std::vector<std::string> quotes, toys;
};

Tables Read(const std::string& text) {
    const wm::Json root = wm::ObjectSerializer::Parse(text, MsgArrayLED::kTablePath);
    Tables t{MsgArrayLED::Rows(MsgArrayLED::kSlots), MsgArrayLED::Rows(MsgArrayLED::kSlots),
             Strings(Member(root, "level_complete_msgs", "the table"), "level_complete_msgs"),
             Strings(Member(root, "toyNames", "the table"), "toyNames")};
    // A list of 9 or 11 names throws here and is caught in OnAwake, so the whole file is dropped,
    // not just the names.
    if (t.toys.size() != MsgArrayLED::kToys) throw std::runtime_error("toyNames does not hold 10 names");
    const auto levels = text_tables::PerLevel(root, MsgArrayLED::kSlots, "type", false);
    for (size_t n = 0; n < levels.size(); ++n) {
        // A type without an entry keeps the empty rows it was built with, so the row numbers still
        // match the level types.
        if (!levels[n]) continue;
        const wm::Json& level = *levels[n];
        const std::string where = "level type " + std::to_string(n);
        t.msg[n] = Strings(Member(level, "msgList", where), where + " msgList");
        t.steps[n] = Strings(Member(level, "taskMsgList", where), where + " taskMsgList");
    }
    return t;
}

}  // namespace

void MsgArrayLED::visit(wm::FieldVisitor& v) {
    v.field("msgList", msgList);
    v.field("taskMsgList", taskMsgList);
    v.field("level_complete_msgs", level_complete_msgs);
    v.field("toyNames", toyNames);
}

void MsgArrayLED::OnAwake() {
    msgList = taskMsgList = Rows(kSlots);
    level_complete_msgs.assign(20, "");
    toyNames.assign(kToys, "");
    const auto file = wm::Resources::Load<wm::TextAsset>(kTablePath);
    if (!file) {
        wm::Log::Error(std::string("MsgArrayLED: no texts at '") + kTablePath + "'; the texts stay empty");
        return;
    }
    try {
        Tables t = Read(file->text);
        toyNames = std::move(t.toys);
        msgRows_ = std::move(t.msg);
        stepRows_ = std::move(t.steps);
        quotes_ = std::move(t.quotes);
    } catch (const std::exception& e) {
        wm::Log::Error(std::string("MsgArrayLED: the texts at '") + kTablePath + "' are broken (" + e.what() +
                       "); the texts stay empty");
    }
}

void MsgArrayLED::Start() {
    if (stepRows_.empty()) return;  // nothing read: the empty texts stay
    msgList = std::move(msgRows_);
    taskMsgList = std::move(stepRows_);
    level_complete_msgs = std::move(quotes_);
    // A moved-from vector has no guaranteed content; clearing makes it surely empty, which the
    // test at the top relies on.
    msgRows_.clear();
    stepRows_.clear();
    quotes_.clear();
}

}  // namespace led
