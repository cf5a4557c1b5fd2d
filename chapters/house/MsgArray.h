#pragma once
// The house chapter's message tables, as far as the game core reads them today: the step
// texts of each level type.

#include <string>
#include <vector>

#include "core/Singleton.h"

class MsgArray : public Singleton<MsgArray> {
    WM_COMPONENT(MsgArray, Singleton<MsgArray>)
public:
    std::vector<std::vector<std::string>> taskMsgList;
};
