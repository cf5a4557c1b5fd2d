/*
 * Fills the night's titles and step texts from the hospital table at awake, and stops the scene
 * with a SceneFileError if that table is missing or broken.
 */
#include "chapters/night/MsgArray_Night.h"

#include "chapters/hospital/MsgArrayHospital.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/resources/Resources.h"

WM_REGISTER_COMPONENT(MsgArray_Night)

void MsgArray_Night::visit(wm::FieldVisitor& v) {
    v.field("msgList", msgList);
    v.field("taskMsgList", taskMsgList);
    v.field("level_complete_msgs", level_complete_msgs);
    v.field("toyNames", toyNames);
}

// The short step texts are the checklist's lines of the hospital table.
void MsgArray_Night::Fill(const std::string& text, Rows& titles, Rows& steps) {
    // Read fills both the long steps and the checklist; the long ones are then replaced.
    MsgArrayHospital::Rows checklist;
    MsgArrayHospital::Read(text, titles, steps, checklist);
    steps = std::move(checklist);
    // Both tables end with exactly 40 rows: 38 read rows gain two empty ones, and rows past 40 are
    // dropped.
    titles.resize(kRows);
    steps.resize(kRows);
}

void MsgArray_Night::OnAwake() {
    const char* path = MsgArrayHospital::kTablePath;
    const auto file = wm::Resources::Load<wm::TextAsset>(path);
    if (!file) throw wm::SceneFileError(std::string("MsgArray_Night: no hospital texts at '") + path + "'");
    try {
        Fill(file->text, msgList, taskMsgList);
    } catch (const std::exception& e) {
        // Rethrown with the path, so the error names the table as well as the fault.
        throw wm::SceneFileError(std::string("MsgArray_Night: the hospital texts at '") + path + "' are broken: " +
                                 e.what());
    }
}
