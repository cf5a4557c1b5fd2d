/*
 * Turns by speed times frame time, so the rate ignores frame rate.
 */
#include "chapters/house/Rotator2.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Rotator2)

void Rotator2::Update() { transform()->Rotate({0, RotationSpeed * wm::Time::deltaTime(), 0}); }
