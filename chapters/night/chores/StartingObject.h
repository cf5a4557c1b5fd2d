#pragma once
// A chore's start spot: when the player walks in, the spot hides itself and raises the one
// event all start spots of the scene share, which the current level's hook has armed.

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class StartingObject : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(StartingObject, wm::MonoBehaviour)
public:
    static constexpr const char* kPlayerName = "FPS Player";

    void OnEnable() override;
    void OnTriggerEnter(wm::Collider* other) override;

    static wm::EventList& onTriggerEvent();
    // Whoever arms the shared event drops the listeners of earlier levels.
    static void Arm(std::function<void()> listener);
};
