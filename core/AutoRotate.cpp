/*
 * Scaling by the frame time keeps the spin independent of the frame rate: a Speed of 90 on one
 * axis makes a full turn in 4 s.
 */
#include "core/AutoRotate.h"

#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(AutoRotate)

void AutoRotate::Update() { transform()->Rotate(Speed * wm::Time::deltaTime()); }
