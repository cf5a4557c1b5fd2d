/*
 * Breaks an object into its child parts the first time it is enabled. OnEnable gathers the
 * children, turns each into a free body through Loosen and pushes it in a random direction, then a
 * timed call to SetVelocityToZero halts parts again. The static helpers keep no state of their
 * own, and ExplodeObject1 uses them too.
 */
#include "minigames/throw/ExplodeObject.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/RandomFlatDirection.h"
#include "minigames/throw/ReferenceManager.h"

namespace ThrowGame {

WM_REGISTER_COMPONENT(ExplodeObject)

namespace {
constexpr float kSettleAfter = 0.4f, kBurstLife = 2;
}

void ExplodeObject::BindMethods(wm::MethodTable& t) {
    // Invoke is given the method's name as a string, so this name must match the one OnEnable
    // passes.
    t.Add("SetVelocityToZero", &ExplodeObject::SetVelocityToZero);
    t.Add("MakeAllObjectsFall", &ExplodeObject::MakeAllObjectsFall);
}

void ExplodeObject::visit(wm::FieldVisitor& v) {
    v.field("objectParts", objectParts);
    v.field("force", force);
    v.field("MonsterLev", MonsterLev);
}

void ExplodeObject::PlayBurst(const glm::vec3& at) {
    auto* refs = ReferenceManager::Instance();
    auto* manager = GameManager::Instance();
    if (refs && manager && refs->fallOnGround) manager->PlayParticles(refs->fallOnGround.get(), at, kBurstLife);
}

wm::Rigidbody* ExplodeObject::Loosen(wm::GameObject& part) {
    auto* body = part.GetComponent<wm::Rigidbody>();
    if (!body) body = part.AddComponent<wm::Rigidbody>();
    // A kinematic body ignores forces, so this must be off before a caller pushes the part.
    body->isKinematic = false;
    if (auto* renderer = part.GetComponent<wm::MeshRenderer>()) renderer->SetEnabled(true);
    part.SetActive(true);
    return body;
}

void ExplodeObject::StopMiddleParts(const std::vector<wm::Ref<wm::GameObject>>& parts, int count) {
    // A count of 6 stops parts 1 to 4. The size check is needed because the count is the caller's
    // and need not match the list.
    for (int i = 1; i <= count - 2 && i < static_cast<int>(parts.size()); ++i)
        if (parts[i])
            if (auto* body = parts[i]->GetComponent<wm::Rigidbody>()) {
                body->SetVelocity(glm::vec3(0));
                body->SetAngularVelocity(glm::vec3(0));
            }
}

// Bursts once, the first time it is enabled; the scene keeps it disabled until then.
void ExplodeObject::OnEnable() {
    if (burst_) return;
    burst_ = true;
    if (auto* refs = ReferenceManager::Instance(); refs && refs->PLAYER)
        transform()->SetParent(refs->PLAYER->parent(), true);
    PlayBurst(transform()->position());
    const int n = transform()->childCount();
    objectParts.clear();
    // With five children and MonsterLev off, the parts are children 1 to 4 and child 0 is hidden
    // below; with it on, all five are parts.
    for (int i = MonsterLev ? 0 : 1; i < n; ++i) objectParts.emplace_back(transform()->GetChild(i)->gameObject());
    if (!MonsterLev && n > 0) transform()->GetChild(0)->gameObject()->SetActive(false);
    for (auto& part : objectParts) {
        wm::Rigidbody* body = Loosen(*part);
        body->collisionDetectionMode = wm::CollisionDetectionMode::ContinuousSpeculative;
        body->drag = body->angularDrag = 1;
        // An impulse acts once, so a heavier part leaves more slowly, and the drag set above then
        // brakes it.
        body->AddForce(force * RandomFlatDirection(), wm::ForceMode::Impulse);
    }
    Invoke("SetVelocityToZero", kSettleAfter);
}

void ExplodeObject::SetVelocityToZero() { StopMiddleParts(objectParts, transform()->childCount()); }

void ExplodeObject::MakeAllObjectsFall() {
    const int n = transform()->childCount();
    for (int i = 0; i <= n - 2 && i < static_cast<int>(objectParts.size()); ++i)
        if (objectParts[i]) objectParts[i]->SetActive(false);
}

}  // namespace ThrowGame
