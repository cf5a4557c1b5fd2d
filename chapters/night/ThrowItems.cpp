#include "chapters/night/ThrowItems.h"

#include <charconv>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "chapters/night/NC_LevelManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(ThrowItems)

void ThrowItems::BindMethods(wm::MethodTable& t) { t.Add("ThrowObject", &ThrowItems::ThrowObject); }

void ThrowItems::visit(wm::FieldVisitor& v) {
    v.field("Target", Target);
    v.field("Projectile", Projectile);
    v.field("firingAngle", firingAngle);
    v.field("gravity", gravity);
}

float ThrowItems::UsableAngle(float firingAngle) {
    if (firingAngle > 0 && firingAngle < 90) return firingAngle;
    wm::Log::Warning("throw: a firing angle of " + std::to_string(firingAngle) + " has no arc; 45 is flown");
    return kDefaultAngle;
}

ThrowItems::Flight ThrowItems::Plan(float distance, float firingAngle, float gravity) {
    const float angle = glm::radians(UsableAngle(firingAngle));
    Flight f;
    if (distance <= 0 || gravity <= 0) return f;
    f.v = std::sqrt(distance / (std::sin(2 * angle) / gravity));
    f.vx = f.v * std::cos(angle);
    f.vy = f.v * std::sin(angle);
    f.time = std::min(distance / f.vx, kMaxFlightTime);
    return f;
}

int ThrowItems::ItemNumber(const std::string& name) {
    int id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    return error == std::errc() && end == name.data() + name.size() ? id : 0;
}

void ThrowItems::ThrowObject() {
    if (Projectile && Target) StartCoroutine(Fly());
}

wm::Coroutine ThrowItems::Fly() {
    wm::Transform* projectile = Projectile->transform();
    projectile->SetParent(nullptr);
    projectile->SetPosition(transform()->position());
    const glm::vec3 to = Target->transform()->position() - projectile->position();
    const Flight flight = Plan(glm::length(to), firingAngle, gravity);
    projectile->LookAt(Target->transform()->position());
    for (float t = 0; t < flight.time; t += wm::Time::deltaTime()) {
        const float dt = wm::Time::deltaTime();
        projectile->Translate({0, (flight.vy - gravity * t) * dt, flight.vx * dt});
        co_await wm::NextFrame{};
    }
    if (!Projectile->GetComponent<wm::Rigidbody>()) Projectile->AddComponent<wm::Rigidbody>();
    if (auto* manager = NC_LevelManager::Instance()) manager->ThrowObjeCompleteEvent(ItemNumber(Projectile->name()));
    if (auto* animator = GetComponent<wm::Animator>()) animator->SetBool("throw", false);
}
