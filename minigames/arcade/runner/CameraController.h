#pragma once
// The runner's two virtual cameras: the follow camera while running, the level-end camera at
// the finish; an obstacle hit shakes the follow camera for half a second.

#include "engine/render/VirtualCamera.h"
#include "minigames/arcade/runner/Singleton.h"

namespace RunnerGame {

class CameraController : public Singleton<CameraController> {
    WM_COMPONENT_NAMED(CameraController, Singleton<CameraController>, "RunnerGame.CameraController")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::VirtualCamera> playerFollowCam, levelEndCam;

    void PlayerFollowCamActivate();
    void LevelEndCam();
    void CamShake() { CamShaker(); }
    void CamShaker();
    void StopShake();

private:
    void SetPriorities(int follow, int end);
};

}  // namespace RunnerGame
