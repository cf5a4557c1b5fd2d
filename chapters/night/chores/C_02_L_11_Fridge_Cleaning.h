#pragma once
// The microwave wiping chore: the dirty appliance gives way to its close-up set, the player
// wipes until the bar is full, then the turning object swings home with a hop, a celebration
// shows and the chore's callback runs once.

#include <functional>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Curve.h"

class C_02_L_11_Fridge_Cleaning : public wm::MonoBehaviour {
    WM_COMPONENT(C_02_L_11_Fridge_Cleaning, wm::MonoBehaviour)
public:
    using Obj = wm::Ref<wm::GameObject>;
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    Obj Dirty_Fridge, Reach_Fridge_Collider, Fridge_Cleaning, Complete_Particles, rotating_Obj;
    glm::quat ini_Rotation{1, 0, 0, 0};
    std::function<void()> completeAction;
    wm::Curve jump_Curve;
    float amplitude = 1;

    void Step_00_InitializeLevel();
    void Step_01_Reached_Fridge(std::function<void()> actions);
    void Step_013_Done_Pressing();

private:
    wm::Coroutine ReturnHome();
};
