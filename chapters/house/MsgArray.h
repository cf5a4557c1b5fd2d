#pragma once
// The house chapter's message tables, as far as the game core and the house controller read
// them today: the step texts, checklist lines, intro texts and completion quotes.

#include <string>
#include <vector>

#include "core/Singleton.h"

class MsgArray : public Singleton<MsgArray> {
    WM_COMPONENT(MsgArray, Singleton<MsgArray>)
public:
    std::vector<std::vector<std::string>> taskMsgList;
    std::vector<std::vector<std::string>> taskMsgList2, msgList;  // checklist lines; intro and error texts
    std::vector<std::string> level_complete_msgs;
};
