#pragma once
// The puppy chapter's text table: each level's intro line and the completion sayings, read
// at start from the table file in resources.

#include <string>
#include <vector>

#include "core/Singleton.h"

class MsgArrayPuppy : public Singleton<MsgArrayPuppy> {
    WM_COMPONENT(MsgArrayPuppy, Singleton<MsgArrayPuppy>)
public:
    static constexpr const char* kTablePath = "Texts/PuppyMessages";
    static constexpr int kRows = 40;

    MsgArrayPuppy();
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    // Level `level`'s intro line; empty for a level the table does not hold.
    std::string Intro(int level) const;

    std::vector<std::vector<std::string>> msgList, taskMsgList;
    std::vector<std::string> level_complete_msgs;
    std::vector<std::string> toyNames;
};
