#pragma once
// A pick-up at one of its spawn points: touched by an object of its layers it turns active,
// marks the ground and plays its effect; a time-based one then lasts its timer and goes, an
// event-based one stays until something removes it.

#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerReceiver.h"

enum class BoosterType { TimeBased = 0, EventBased = 1 };

class BaseBooster : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(BaseBooster, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    BoosterType boosterType = BoosterType::TimeBased;
    float timerDuration = 10;
    wm::Ref<wm::GameObject> boosterGroundObject;
    wm::Ref<wm::GameObject> particleEffectPrefab;
    wm::Ref<wm::Collider> boosterCollider;
    std::vector<glm::vec3> spawnPositions;
    int interactionLayerMask = 0;
    wm::EventList onBoosterTriggered;
    bool isActive = false;
    float timer = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(wm::Collider* other) override;

    virtual void TimerFunction();
    virtual void ActivateBooster();
    virtual void DeactivateBooster();
};
