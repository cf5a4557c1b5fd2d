#pragma once
// The helicopter finish: when the rig reaches it the rotor speeds up, the player is lifted
// aboard, the helicopter climbs away and the level is won.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class RotateCutterWheel;

class DetectPlayer : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(DetectPlayer, wm::MonoBehaviour, "DetectPlayer")
public:
    static constexpr float kWinDelay = 3;

    void visit(wm::FieldVisitor& v) override;

    bool helecopterEnding = false;
    wm::Ref<RotateCutterWheel> helecopterFan;
    wm::Ref<wm::GameObject> heleCam;

    void OnTriggerEnter(wm::Collider* other) override;

private:
    wm::Coroutine TakeOff();
};

}  // namespace ThrowGame
