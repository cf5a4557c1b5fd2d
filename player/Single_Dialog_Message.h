#pragma once
// One line of a story chat: its text, the pause after it is written, who says it, and
// the name of a controller operation it asks for (empty for most lines).

#include <string>

#include "engine/core/FieldVisitor.h"

// Who speaks a chat line; scene files write 0 or 1.
enum class ChatPlayerType { PLAYER_1 = 0, PLAYER_2 = 1 };

struct Single_Dialog_Message {
    std::string Message;
    float Delay = 0;
    ChatPlayerType playerType = ChatPlayerType::PLAYER_1;
    std::string EventName;

    void visit(wm::FieldVisitor& v) {
        v.field("Message", Message);
        v.field("Delay", Delay);
        v.field("playerType", playerType);
        v.field("EventName", EventName);
    }
};
