/*
 * Throws the projectile from this object's position to the target and reports the landing.
 * ThrowObject starts the Fly coroutine only when both references are set. Fly waits for the arc to
 * end before it adds physics, tells the manager and clears the animator's throw flag, in that
 * order.
 */
#include "chapters/night/ThrowItems.h"

#include <charconv>
#include <string>

#include "chapters/night/NC_LevelManager.h"
#include "core/BallisticFlight.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

WM_REGISTER_COMPONENT(ThrowItems)

void ThrowItems::BindMethods(wm::MethodTable& t) { t.Add("ThrowObject", &ThrowItems::ThrowObject); }

void ThrowItems::visit(wm::FieldVisitor& v) {
    v.field("Target", Target);
    v.field("Projectile", Projectile);
    v.field("firingAngle", firingAngle);
    v.field("gravity", gravity);
}

int ThrowItems::ItemNumber(const std::string& name) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    // The whole name must be consumed: "12" gives 12, while "12a", an empty name or an overflowing
    // number gives 0.
    return error == std::errc() && end == name.data() + name.size() ? id : 0;
}

void ThrowItems::ThrowObject() {
    if (Projectile && Target) StartCoroutine(Fly());
}

wm::Coroutine ThrowItems::Fly() {
    wm::Transform* projectile = Projectile->transform();
    projectile->SetParent(nullptr);
    projectile->SetPosition(transform()->position());
    co_await BallisticFlight::Fly(projectile, Target->transform()->position(), firingAngle, gravity);
    // Added only after the arc, so gravity does not act on it in flight.
    if (!Projectile->GetComponent<wm::Rigidbody>()) Projectile->AddComponent<wm::Rigidbody>();
    if (auto* manager = NC_LevelManager::Instance()) manager->ThrowObjeCompleteEvent(ItemNumber(Projectile->name()));
    if (auto* animator = GetComponent<wm::Animator>()) animator->SetBool("throw", false);
}
