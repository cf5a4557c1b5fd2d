#pragma once
// A piece of scenery that makes its breaking or falling sound the first time something of the
// game runs into it.

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class PlaySound : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(PlaySound, wm::MonoBehaviour, "PlaySound")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::AudioSource> mySound;
    int soundId = 0;  // 0 door, 1 low fall, 2 fall, 3 glass, 4 wall; any other: silent

    void Start() override;
    void OnTriggerEnter(wm::Collider* other) override;
};

}  // namespace ThrowGame
