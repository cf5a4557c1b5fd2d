#pragma once
// The low-memory house's texts: per level type the intro and error texts and the step
// texts, the level-complete quotes and the toy names, from one table file in the resources.

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace led {

class MsgArrayLED : public Singleton<MsgArrayLED> {
    WM_COMPONENT_NAMED(MsgArrayLED, Singleton<MsgArrayLED>, "MsgArrayLED")
public:
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr int kSlots = 40;  // rows by level type; the types in use fill 0 to 32
    static constexpr int kToys = 10;
    static constexpr const char* kTablePath = "Texts/HouseMessagesLED";

    void visit(wm::FieldVisitor& v) override;
    // The rows and the quotes, read at creation, are put in place at the start.
    void Start() override;

    Rows msgList;      // by level type: 0 the intro, 1 the error text, 2 a congratulation
    Rows taskMsgList;  // by level type, then step
    std::vector<std::string> level_complete_msgs;
    std::vector<std::string> toyNames;  // by toy id

protected:
    // Every row empty, 20 empty quotes, and the toy names from the table file.
    void OnAwake() override;

private:
    Rows msgRows_, stepRows_;
    std::vector<std::string> quotes_;
};

}  // namespace led
