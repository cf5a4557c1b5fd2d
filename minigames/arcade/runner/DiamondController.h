#pragma once
// A diamond on the track: one more on the runner's bar, its image flying to the bar.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

namespace RunnerGame {

class DiamondController : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(DiamondController, wm::MonoBehaviour, "RunnerGame.DiamondController")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> diamondParticle, diamondModel;

    void OnTriggerEnter(wm::Collider* other) override;
    void DeActivateDiamond();
};

}  // namespace RunnerGame
