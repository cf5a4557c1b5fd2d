/*
 * Holds the puppy chapter's texts in tables that are sized on construction and filled from a JSON
 * resource in Start. Intro then serves one level's opening text to the message dialog. A missing
 * or broken resource is logged, and the lookup still works but gives empty text.
 */
#include "chapters/puppy/MsgArrayPuppy.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(MsgArrayPuppy)

MsgArrayPuppy::MsgArrayPuppy()
    : msgList(kRows),
      taskMsgList(kRows),
      level_complete_msgs(20),
      toyNames{"red airPlane",   "green airPlane", "yellow ball", "multi color ball", "green dinosaur",
               "red dinosaur",   "doll",           "pig",         "yellow truck",     "red truck"} {}

void MsgArrayPuppy::visit(wm::FieldVisitor& v) {
    v.field("msgList", msgList);
    v.field("taskMsgList", taskMsgList);
    v.field("level_complete_msgs", level_complete_msgs);
    v.field("toyNames", toyNames);
}

void MsgArrayPuppy::Start() {
    Singleton::Start();
    const auto file = wm::Resources::Load<wm::TextAsset>(kTablePath);
    if (!file) {
        wm::Log::Error(std::string("MsgArrayPuppy: no puppy texts at '") + kTablePath + "'; the texts stay empty");
        return;
    }
    try {
        const wm::Json root = wm::ObjectSerializer::Parse(file->text, kTablePath);
        // Both lists are read into locals before a table is touched, so a missing key or a wrong
        // type throws while the old contents are still whole.
        const auto intros = root.at("intro").get<std::vector<std::string>>();
        auto sayings = root.at("level_complete_msgs").get<std::vector<std::string>>();
        // Stops at the shorter of the two lists: surplus intros are dropped, and rows without an
        // intro keep what they had.
        for (size_t level = 0; level < intros.size() && level < msgList.size(); ++level)
            msgList[level] = {intros[level], "", ""};
        // Row 9 is blanked whatever the resource holds, so msgList needs at least ten rows.
        msgList[9] = {"", "", ""};
        level_complete_msgs = std::move(sayings);
    } catch (const std::exception& e) {
        wm::Log::Error(std::string("MsgArrayPuppy: the puppy texts at '") + kTablePath + "' are broken (" + e.what() +
                       "); the texts stay empty");
    }
}

// Gives an empty string for a level out of range or a row without entries, so callers need no
// check of their own.
std::string MsgArrayPuppy::Intro(int level) const {
    if (level < 0 || level >= static_cast<int>(msgList.size()) || msgList[static_cast<size_t>(level)].empty()) return "";
    return msgList[static_cast<size_t>(level)][0];
}
