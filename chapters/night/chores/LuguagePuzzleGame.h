#pragma once
// A suitcase puzzle that starts itself: the look-alike of the packed items gives way to the
// playable pieces, and the holder's close-up is set for it.

#include "engine/core/MonoBehaviour.h"

class LuguagePuzzleGame : public wm::MonoBehaviour {
    WM_COMPONENT(LuguagePuzzleGame, wm::MonoBehaviour)
public:
    static constexpr float kFieldOfView = 25;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;

    wm::Ref<wm::GameObject> DummyPuzzleData, OrignalPuzzleData;

    void StratMiniGame();
};
