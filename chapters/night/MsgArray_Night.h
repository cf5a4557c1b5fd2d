#pragma once
// The menu-played hospital's texts: per level the title and the short step texts, in a table
// of 40 rows, with the completion quotes and the toys' names. Filled from the hospital's own
// table file when the scene starts.

#include <string>
#include <vector>

#include "core/Singleton.h"

class MsgArray_Night : public Singleton<MsgArray_Night> {
    WM_COMPONENT(MsgArray_Night, Singleton<MsgArray_Night>)
public:
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr int kRows = 40;

    void visit(wm::FieldVisitor& v) override;

    Rows msgList;      // per level: the title, then two empty texts
    Rows taskMsgList;  // per level: the step texts by message id, the short forms
    std::vector<std::string> level_complete_msgs, toyNames;

    // The rows from the hospital table's text; throws std::runtime_error naming what is wrong.
    static void Fill(const std::string& text, Rows& titles, Rows& steps);

protected:
    void OnAwake() override;
};
