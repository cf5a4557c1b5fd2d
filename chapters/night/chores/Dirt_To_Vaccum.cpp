/*
 * Pulls a caught piece of dirt into the suction mouth, then removes it and has the cleaner
 * recount. Target is both the mouth and the sign of being caught, so a second mouth contact is
 * ignored.
 */
#include "chapters/night/chores/Dirt_To_Vaccum.h"

#include <algorithm>

#include "chapters/night/chores/Vaccum_Cleaner.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(Dirt_To_Vaccum)

void Dirt_To_Vaccum::visit(wm::FieldVisitor& v) {
    v.field("Vaccum_Speed", Vaccum_Speed);
    v.field("Speed_Rotation", Speed_Rotation);
}

void Dirt_To_Vaccum::OnTriggerEnter(wm::Collider* other) {
    if (other && !Target && other->gameObject()->tag() == kMouthTag) Set_Target(other->gameObject());
}

void Dirt_To_Vaccum::Set_Target(wm::GameObject* target) {
    Target = target;
    // The world pose is kept, so the local position becomes the offset from the mouth, which
    // Update shrinks to zero.
    if (target) transform()->SetParent(target->transform(), true);
}

void Dirt_To_Vaccum::Update() {
    if (!Target) return;
    const float dt = wm::Time::deltaTime();
    // Speed 5 and a 0.02 second frame take off 10 percent; the cap stops a long frame
    // overshooting.
    const float f = std::min(Vaccum_Speed * dt, 1.0f);
    wm::Transform* t = transform();
    t->SetLocalPosition(t->localPosition() - t->localPosition() * f);
    t->SetLocalScale(t->localScale() - t->localScale() * f);
    t->Rotate(Speed_Rotation * dt);
    if (glm::length(t->localScale()) >= kGoneScale) return;
    // Found through Target, so it must be read before Target is cleared.
    Vaccum_Cleaner* cleaner = Target->GetComponentInParent<Vaccum_Cleaner>();
    Target = nullptr;
    wm::Destroy(gameObject());
    if (cleaner) cleaner->Check_Dirt_Prorgress();
}
