#pragma once
// Stand-in of the shopping controller: the hand-event targets, which record what reached them.

#include <string>
#include <vector>

#include "chapters/common/ChapterBase.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}  // namespace wm

class ReferenceManager_Shoping : public ChapterBase<ReferenceManager_Shoping> {
    WM_COMPONENT(ReferenceManager_Shoping, ChapterBase<ReferenceManager_Shoping>)
public:
    static constexpr Chapter kRunningChapter = Chapter::Shopping;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnAtmRecipt();
    void OnAtmReciptLeft();
    void OnBillFinished();
    // Starts the running shopping level; recorded.
    void OnPositiveButton() { heard.emplace_back("OnPositiveButton"); }
    // The scene relay's fade end and car arrival; recorded.
    void OnFadingEnd() { heard.emplace_back("OnFadingEnd"); }
    void OnCarMoveFinish() { heard.emplace_back("OnCarMoveFinish"); }

    int MaxCompletedLevel = 0;  // one above the highest level completed; the level buttons read it
    // Completes the running shopping instruction; recorded.
    void OnInstructionComplete() { heard.emplace_back("OnInstructionComplete"); }

    wm::Ref<wm::GameObject> fpsCamera;  // the player's camera; its first child pulses the glow
    std::vector<std::string> heard;  // the hand events that reached it, in order
};
