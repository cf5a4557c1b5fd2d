#pragma once
// Stand-in of the low-memory house's text tables, as far as the washed items read them: the
// step instructions of each level type.

#include <string>
#include <vector>

#include "core/Singleton.h"

class MsgArrayLED : public Singleton<MsgArrayLED> {
    WM_COMPONENT(MsgArrayLED, Singleton<MsgArrayLED>)
public:
    void visit(wm::FieldVisitor& v) override;

    std::vector<std::vector<std::string>> taskMsgList;  // by level type, then step
};
