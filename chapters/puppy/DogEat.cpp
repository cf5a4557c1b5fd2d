/*
 * Steps the transform straight at its target every frame, without navigation, and ends with a
 * delayed report to the level controller. checker latches the arrival, so the animation flag, the
 * sound stop and the delayed call happen once.
 */
#include "chapters/puppy/DogEat.h"

#include <glm/geometric.hpp>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/SoundsManager_Puppy.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"

WM_REGISTER_COMPONENT(DogEat)

namespace {
constexpr float kArrived = 0.2f;
}

void DogEat::BindMethods(wm::MethodTable& t) { t.Add("EatComplete", &DogEat::EatComplete); }

void DogEat::visit(wm::FieldVisitor& v) {
    v.field("speed", speed);
    v.field("target", target);
    v.field("checker", checker);
}

void DogEat::Start() {
    // Faced once only; the walk in Update does not turn the puppy again.
    if (target) transform()->LookAt(target->transform()->position());
}

void DogEat::Update() {
    if (checker || !target) return;
    const glm::vec3 at = transform()->position(), to = target->transform()->position();
    const float left = glm::distance(at, to);
    if (left < kArrived) {
        if (auto* animator = gameObject()->GetComponent<wm::Animator>()) animator->SetBool("eat", true);
        checker = true;
        if (auto* sounds = SoundsManager_Puppy::Instance()) sounds->StopPuppyFootsSound2();
        Invoke("EatComplete", 3);
        return;
    }
    const float step = speed * wm::Time::deltaTime();
    // left is at least 0.2 here, so the division is sound. Speed 0.5 and a 0.02 s frame give a
    // step of 0.01; a longer step than the way left lands on the target.
    transform()->SetPosition(step >= left ? to : at + (to - at) / left * step);
}

void DogEat::EatComplete() {
    if (auto* dog = Dog()) dog->isDogCompleteEat = true;
}
