#pragma once
// The hospital chapter's texts: per level the title, the instruction texts by message id and
// the checklist lines. They come from one table file in the resources; the hospital
// controller reads the fields directly.

#include <string>
#include <vector>

#include "core/Singleton.h"

namespace wm {
class Text;
}  // namespace wm

class MsgArrayHospital : public Singleton<MsgArrayHospital> {
    WM_COMPONENT(MsgArrayHospital, Singleton<MsgArrayHospital>)
public:
    using Rows = std::vector<std::vector<std::string>>;
    static constexpr int kSlots = 11;   // rows by level id; the ten levels fill 0 to 9
    static constexpr int kLevels = 10;  // every one of them must be in the file
    static constexpr const char* kTablePath = "Texts/HospitalMessages";

    void visit(wm::FieldVisitor& v) override;

    // Per level: the title, then two empty texts.
    Rows msgList;
    // Per level: the instruction text of each message id.
    Rows taskMsgList;
    // Per level: the checklist lines.
    Rows taskMsgList2;

    // Step text `id` of level `level` into `text`; a text the table lacks leaves it as it is.
    static void ShowStep(wm::Text* text, int level, int id);
    // The title of level `level`; empty when the table has none.
    static std::string Title(int level);

    // The tables of `text`, the file's contents; throws std::runtime_error naming what is wrong.
    static void Read(const std::string& text, Rows& titles, Rows& steps, Rows& checklist);

protected:
    // Reads the table file; a missing or broken one stops the scene's load with one line.
    void OnAwake() override;
};
