#pragma once
// The tap-to-play panel: its element pulses, a punch a second apart, as long as it shows.

#include "engine/core/MonoBehaviour.h"

namespace RunnerGame {

class TapToPlayPanel : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(TapToPlayPanel, wm::MonoBehaviour, "RunnerGame.TapToPlayPanel")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> tapToPlayerObject;

    void Start() override;
    void Pulse();
};

}  // namespace RunnerGame
