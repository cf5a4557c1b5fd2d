#pragma once
// The suitcase puzzle's progress: it pairs each piece with the slot of its ID, counts the
// placements, and after the last one pops the packed items, closes the lid and calls back.

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "chapters/night/chores/LuguageItem.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Curve.h"

class LuguagePuzzleProgressCalculator : public wm::MonoBehaviour {
    WM_COMPONENT(LuguagePuzzleProgressCalculator, wm::MonoBehaviour)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static constexpr float kPopWait = 0.5f, kLidSeconds = 1;

    void visit(wm::FieldVisitor& v) override;
    void Awake() override;
    void Start() override;

    std::vector<LuguageItem> Luguage_FillPieces;
    int ProgressCounter = 0;
    Obj briefcase_Lid;
    glm::vec3 IniRot{0}, FinalRot{0};
    std::function<void()> completeAction;
    Obj helpingHand, helpingHandStartPos, helpingHandEndPos, LugguageCam;
    bool CanShowTutorial = true;
    float tutorial_Timer = 3, Current_tutorial_Timer = 0;
    std::vector<Obj> D_SortingData;
    wm::Curve Anim_Curve;
    glm::vec3 Pop_offset{0, 0.3f, 0};
    float Durration = 0.5f, Offset_Time = 0;

    void WhenUp();
    void WhenDragging();
    void Check_ForCompletion();
    void PlayPopAnimation();
    void PlayPopAnimation(std::vector<Obj> PuzzlePieces);
    void OnLevelComplete(std::function<void()> action) { completeAction = std::move(action); }
    // Pairs every piece with the slot of its ID. An ID that names more than one piece or slot
    // is an error in the set: it is logged by number, and each piece keeps one pair.
    void GetherPuzzleInfo();
    // The IDs found more than once when the pairs were last gathered.
    const std::vector<int>& duplicateIds() const { return duplicates_; }

private:
    void HideHand();
    wm::Coroutine Pop();
    wm::Coroutine PopOne(Obj item, glm::vec3 from);
    wm::Coroutine CloseLid();
    std::vector<int> duplicates_;
};
