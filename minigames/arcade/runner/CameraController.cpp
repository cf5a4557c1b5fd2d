/*
 * Chooses the active view by swapping the priorities of two virtual cameras, and shakes the follow
 * camera by raising its noise gain until a delayed call clears it.
 */
#include "minigames/arcade/runner/CameraController.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(CameraController)

void CameraController::BindMethods(wm::MethodTable& t) {
    t.Add("PlayerFollowCamActivate", &CameraController::PlayerFollowCamActivate);
    t.Add("LevelEndCam", &CameraController::LevelEndCam);
    t.Add("CamShake", &CameraController::CamShake);
    // `CamShaker` reaches this by its string name, so the two must match or the shake would not
    // end.
    t.Add("StopShake", &CameraController::StopShake);
}

void CameraController::visit(wm::FieldVisitor& v) {
    v.field("playerFollowCam", playerFollowCam);
    v.field("levelEndCam", levelEndCam);
}

// Both values are set together so that one camera always outranks the other, 10 against 9.
void CameraController::SetPriorities(int follow, int end) {
    if (playerFollowCam) playerFollowCam->priority = follow;
    if (levelEndCam) levelEndCam->priority = end;
}

void CameraController::PlayerFollowCamActivate() { SetPriorities(10, 9); }

void CameraController::LevelEndCam() { SetPriorities(9, 10); }

void CameraController::CamShaker() {
    // The gain is set, not added, so hits in quick succession don't build up a stronger shake.
    if (playerFollowCam) playerFollowCam->noiseAmplitudeGain = 0.8f;
    Invoke("StopShake", 0.5f);
}

void CameraController::StopShake() {
    if (playerFollowCam) playerFollowCam->noiseAmplitudeGain = 0;
}

}  // namespace RunnerGame
