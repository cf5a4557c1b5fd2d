#pragma once
// The supermarket chapter's texts: per level the instruction texts by message id and the
// checklist lines, from one table file in the resources.

#include <string>
#include <vector>

#include "core/Singleton.h"

class MsgArrayMarket : public Singleton<MsgArrayMarket> {
    WM_COMPONENT(MsgArrayMarket, Singleton<MsgArrayMarket>)
public:
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr int kSlots = 11;   // rows by level; the ten levels fill 0 to 9
    static constexpr int kLevels = 10;  // every one of them must be in the file
    static constexpr const char* kTablePath = "Texts/ShoppingMessages";

    void visit(wm::FieldVisitor& v) override;

    // Per level: the instruction text of each message id.
    Rows taskMsgList = Rows(kSlots);
    // Per level: the checklist lines.
    Rows taskMsgList2 = Rows(kSlots);

    // The text of message `id` in `level`; null past the level's list (the line stays as it
    // was), an empty text blanks it.
    const std::string* StepText(int level, int id) const;

    // The tables of `text`, the file's contents; throws std::runtime_error naming what is wrong.
    static void Read(const std::string& text, Rows& steps, Rows& checklist);

protected:
    // Reads the table file; a missing or broken one stops the scene's load with one line.
    void OnAwake() override;
};
