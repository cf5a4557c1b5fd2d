/*
 * Drives the cleaner from the joystick in fixed steps and works out the cleaning progress from the
 * dirt left under Dirt_Parent. Steer only sets the goals, Next_Speed and _next_rot, and
 * FixedUpdate eases the real speed and rotation towards them. Progress is worked out only when
 * Check_Dirt_Prorgress is called, against the number of pieces counted in Start.
 */
#include "chapters/night/chores/Vaccum_Cleaner.h"

#include <algorithm>
#include <cmath>

#include "chapters/night/NC_UIManager.h"
#include "chapters/night/chores/Cleaning_Progress_Handler.h"
#include "core/VariableConstants.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Vaccum_Cleaner)

namespace {
using VC = VariableConstants;
constexpr float kPushedVolume = 0.25f, kReleasedVolume = 0.1f;
constexpr float kHeadingOffset = 270;  // turns the cleaner's right axis, along which it drives, to the stick
}  // namespace

void Vaccum_Cleaner::visit(wm::FieldVisitor& v) {
    v.field("Vaccum_Cleaner_Obj", Vaccum_Cleaner_Obj);
    v.field("Vaccum_Camera", Vaccum_Camera);
    v.field("Tap_Speed", Tap_Speed);
    v.field("Slow_DownSpeed", Slow_DownSpeed);
    v.field("rotationSpeed", rotationSpeed);
    v.field("Dirt_Parent", Dirt_Parent);
    v.field("maxFillPercent", maxFillPercent);
    v.field("_Joustick", _Joustick);
    v.field("_sound", _sound);
}

void Vaccum_Cleaner::Start() {
    Dirt_Count_Ini = Dirt_Parent ? Dirt_Parent->transform()->childCount() : 0;
    // Starting from the body's own rotation keeps it from turning before the first push.
    if (Vaccum_Cleaner_Obj) _next_rot = Vaccum_Cleaner_Obj->rotation();
}

void Vaccum_Cleaner::FixedUpdate() {
    const float dt = wm::Time::fixedDeltaTime();
    Input_Vector = _Joustick ? _Joustick->direction() : glm::vec2(0);
    // Closes 4 % of the gap in a 0.02 s step. The goal is the one set in the step before, so a
    // push from rest with Tap_Speed 100 gives 0, then 4, then 7.84.
    Current_Speed += (Next_Speed - Current_Speed) * std::min(2 * dt, 1.0f);
    if (glm::length(Input_Vector) > 0) {
        Steer();
    } else {
        if (_sound) _sound->volume = kReleasedVolume;
        Next_Speed = Slow_DownSpeed;
    }
    wm::Rigidbody* body = Vaccum_Cleaner_Obj.get();
    if (!body) return;
    // The speed is multiplied by the step length, so 100 at 0.02 s means a velocity of 2; changing
    // the fixed step changes how fast the cleaner drives.
    body->SetVelocity(transform()->right() * Current_Speed * dt);
    body->MoveRotation(glm::slerp(body->rotation(), _next_rot, std::min(dt * rotationSpeed, 1.0f)));
}

void Vaccum_Cleaner::Steer() {
    if (_sound) {
        if (!_sound->isPlaying()) _sound->Play();
        _sound->volume = kPushedVolume;
    }
    glm::vec3 forward = Vaccum_Camera ? Vaccum_Camera->transform()->forward() : glm::vec3(0, 0, 1);
    glm::vec3 right = Vaccum_Camera ? Vaccum_Camera->transform()->right() : glm::vec3(1, 0, 0);
    forward.y = 0;
    // A camera looking straight down has no level forward part, and normalizing a zero vector
    // would give NaN; the stick's up and down then add nothing.
    m_CamForward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : glm::vec3(0);
    m_Move = Input_Vector.y * m_CamForward + Input_Vector.x * right;
    const glm::vec3 angles = transform()->eulerAngles();
    // With the camera facing +z and the stick up, atan2 gives 0 and the heading is 270, which
    // points the right axis along +z.
    const float heading = glm::degrees(std::atan2(m_Move.x, m_Move.z)) + kHeadingOffset;
    _next_rot = wm::EulerToQuat({angles.x, heading, angles.z});
    // Any tilt asks for full speed; how far the stick is pushed does not matter.
    Next_Speed = Tap_Speed;
}

float Vaccum_Cleaner::Caught(int initial, int left) {
    return initial > 0 ? static_cast<float>(initial - left) / static_cast<float>(initial) * 100 : 100;
}

void Vaccum_Cleaner::Check_Dirt_Prorgress() {
    const int left = Dirt_Parent ? Dirt_Parent->transform()->childCount() : 0;
    float p = Caught(Dirt_Count_Ini, left);
    auto* ui = NC_UIManager::Instance();
    // Loop_Tutorail_Completed lets this run once: the hint goes away when progress first passes
    // the limit.
    if (p > static_cast<float>(VC::Ono_Time_loop_Tutorial_Progress_limit) && !VC::Loop_Tutorail_Completed) {
        VC::Ono_Time_loop_Tutorial_Progress_limit = 0;
        if (ui) ui->Activate_Loop_Tutorial(false, 0);
        VC::Ono_Time_loop_Tutorial = false;
        VC::Loop_Tutorail_Completed = true;
    }
    // The limit itself is not enough: of 40 pieces, 38 caught make 95 and the work goes on, while
    // 39 make 97.5 and end it.
    if (p > maxFillPercent) {
        if (_sound) _sound->SetEnabled(false);
        // Counting down keeps the remaining indexes valid even if a destroyed child leaves the
        // parent at once.
        if (Dirt_Parent)
            for (int i = Dirt_Parent->transform()->childCount() - 1; i >= 0; --i)
                wm::Destroy(Dirt_Parent->transform()->GetChild(i)->gameObject());
        p = 100;
    }
    if (auto* bar = Cleaning_Progress_Handler::OfScene()) bar->Update_Progress(p);
}
