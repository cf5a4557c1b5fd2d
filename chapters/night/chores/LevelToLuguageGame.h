#pragma once
// The packing level's hook: at the level's start the packed look-alike shows and the start
// spot is armed; walked into, the suitcase close-up comes up with its playable pieces, and
// packing it puts the player back where she stood and ends the level.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

class LevelToLuguageGame : public wm::MonoBehaviour {
    WM_COMPONENT(LevelToLuguageGame, wm::MonoBehaviour)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnEnable() override;

    Obj luguageCam, TargetPos_to_StartGame, miniGame_ObjParent;
    wm::Ref<class LuguagePuzzleProgressCalculator> luguagePuzzleProgressCalculator;
    glm::vec3 fpsPlayerTransform{0}, fpsCamTransform{0}, fpsWeaponCamTransform{0};
    float feildOfView = 25;
    Obj DummyPuzzleData, OrignalPuzzleData;

    void OnLevelInit();
    void StratMiniGame();
    void OnMicrowaveClicked();
    void OnCleaningFinished();

private:
    void Solved();
};
