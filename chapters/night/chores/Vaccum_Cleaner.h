#pragma once
// The vacuum cleaner driven by the floating joystick: pushed, it heads where the stick points
// as the chore camera sees it and speeds up; released, it slows and keeps its heading. It
// counts the dirt caught and moves the cleaning bar.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/OnScreenJoystick.h"

class Vaccum_Cleaner : public wm::MonoBehaviour {
    WM_COMPONENT(Vaccum_Cleaner, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void FixedUpdate() override;

    wm::Ref<wm::Rigidbody> Vaccum_Cleaner_Obj;
    wm::Ref<wm::GameObject> Vaccum_Camera, Dirt_Parent;
    float Tap_Speed = 100, Slow_DownSpeed = 0, rotationSpeed = 5;
    int Dirt_Count_Ini = 0;
    float maxFillPercent = 95;
    wm::Ref<wm::OnScreenJoystick> _Joustick;
    wm::Ref<wm::AudioSource> _sound;
    glm::vec2 Input_Vector{0};
    float Current_Speed = 0, Next_Speed = 0;
    glm::quat _next_rot{1, 0, 0, 0};
    glm::vec3 m_CamForward{0}, m_Move{0};

    void Check_Dirt_Prorgress();
    // The share of pieces caught, in percent; with none to catch, all are.
    static float Caught(int initial, int left);

private:
    void Steer();
};
