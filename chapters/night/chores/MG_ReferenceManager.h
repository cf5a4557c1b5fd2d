#pragma once
// The suitcase puzzle's holder: the running puzzle's progress, the suitcase set, the light
// and camera spots of the close-up, and the cameras whose field of view the puzzle sets.

#include "engine/core/MonoBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

class LuguagePuzzleProgressCalculator;

class MG_ReferenceManager : public wm::MonoBehaviour {
    WM_COMPONENT(MG_ReferenceManager, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Awake() override { instance = this; }
    void OnDestroy() override;

    wm::Ref<LuguagePuzzleProgressCalculator> luguagePuzzleProgressCalculator;
    wm::Ref<wm::GameObject> LuguagePuzzle_SuiteCase, LuguagePuzzle_LightDir, LuguagePuzzle_Campos;
    wm::Ref<wm::Light> D_Light;
    wm::Ref<wm::Camera> Cam, WeaponCam;

    void Set_Cam(wm::GameObject* pos);
    void Set_DLight_Rot(wm::GameObject* Rot);
    void SetFieldOfView(float degrees);

    static inline MG_ReferenceManager* instance = nullptr;
    // The calculator the pieces report to, when a puzzle runs.
    static LuguagePuzzleProgressCalculator* Calculator();
};
