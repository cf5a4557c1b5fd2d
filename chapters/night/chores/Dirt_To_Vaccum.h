#pragma once
// One piece of dirt on the floor: the suction mouth catches it, and it flies into the mouth,
// spinning and shrinking, until it is gone and the cleaner counts again.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"

class Dirt_To_Vaccum : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT(Dirt_To_Vaccum, wm::MonoBehaviour)
public:
    static constexpr const char* kMouthTag = "VaccumCleaner";
    static constexpr float kGoneScale = 0.1f;

    void visit(wm::FieldVisitor& v) override;
    void OnTriggerEnter(wm::Collider* other) override;
    void Update() override;

    wm::Ref<wm::GameObject> Target;
    float Vaccum_Speed = 5;
    glm::vec3 Speed_Rotation{0};

    void Set_Target(wm::GameObject* target);
};
