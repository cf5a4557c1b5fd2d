/*
 * Swaps a whole model, child 0, for the pieces under it, once. OnEnable hides the model, frees its
 * pieces with ExplodeObject's helpers and gives each an upward and an outward impulse;
 * SetVelocityToZero follows 0.4 s later through Invoke.
 */
#include "minigames/throw/ExplodeObject1.h"

#include <glm/glm.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/throw/ExplodeObject.h"
#include "minigames/throw/ReferenceManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ExplodeObject1)

namespace {
constexpr float kSettleAfter = 0.4f, kPartMass = 0.1f;
}

void ExplodeObject1::BindMethods(wm::MethodTable& t) { t.Add("SetVelocityToZero", &ExplodeObject1::SetVelocityToZero); }

void ExplodeObject1::visit(wm::FieldVisitor& v) {
    v.field("objectParts", objectParts);
    v.field("force", force);
}

void ExplodeObject1::OnEnable() {
    // Without children burst_ stays unset, so a later enable can still burst the object.
    if (burst_ || transform()->childCount() == 0) return;
    burst_ = true;
    ExplodeObject::PlayBurst(transform()->position());
    wm::GameObject* whole = transform()->GetChild(0)->gameObject();
    // The model's object itself stays active, because the pieces are its children and would vanish
    // with it.
    if (auto* renderer = whole->GetComponent<wm::MeshRenderer>()) renderer->SetEnabled(false);
    if (auto* box = whole->GetComponent<wm::BoxCollider>()) box->SetEnabled(false);
    if (auto* body = whole->GetComponent<wm::Rigidbody>()) body->isKinematic = true;
    auto* refs = ReferenceManager::Instance();
    const glm::vec3 from = refs && refs->Weapon ? refs->Weapon->position() : transform()->position();
    const glm::vec3 away = transform()->position() - from;
    // Normalizing a zero vector would divide by zero, so without a weapon the pieces only go up.
    // An object at (0, 0, 5) and a weapon at (0, 0, 2) give (0, 0, 1).
    const glm::vec3 push = glm::length(away) > 0 ? glm::normalize(away) : glm::vec3(0);
    objectParts.clear();
    for (int i = 0; i < whole->transform()->childCount(); ++i) {
        wm::GameObject* part = whole->transform()->GetChild(i)->gameObject();
        objectParts.emplace_back(part);
        wm::Rigidbody* body = ExplodeObject::Loosen(*part);
        body->mass = kPartMass;
        // With force 0.2 and mass 0.1, this adds an upward speed of 2, and the next impulse the
        // same along push.
        body->AddForce(glm::vec3(0, force, 0), wm::ForceMode::Impulse);
        body->AddForce(force * push, wm::ForceMode::Impulse);
    }
    Invoke("SetVelocityToZero", kSettleAfter);
}

void ExplodeObject1::SetVelocityToZero() {
    const int n = transform()->childCount() > 0 ? transform()->GetChild(0)->childCount() : 0;
    ExplodeObject::StopMiddleParts(objectParts, n);
}

}  // namespace ThrowGame
