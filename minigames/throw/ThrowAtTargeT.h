#pragma once
// An item the boss throws: it flies the game's ballistic arc onto the player's target point
// and takes one of the boss level's shares of the player's health each time it meets the
// player; the last share loses the level and stops the boss.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerReceiver.h"

namespace ThrowGame {

class MonsterController;

class ThrowAtTargeT : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(ThrowAtTargeT, wm::MonoBehaviour, "ThrowAtTargeT")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Transform> Target;
    float firingAngle = 10;
    float gravity = 0.5f;
    float initialDelay = 0.65f;
    wm::Ref<MonsterController> monsterControllerScript;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter(wm::Collider* other) override;

private:
    wm::Coroutine SimulateProjectile();
    void StopFlight();

    wm::CoroutineId flight_ = 0;
    bool flying_ = false;
};

}  // namespace ThrowGame
