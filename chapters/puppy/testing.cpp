/*
 * Throws an object at a target in one coroutine. SimulateProjectile starts Flight, which waits
 * half a second, detaches this object, puts the projectile at its position and awaits the
 * ballistic arc. Landed then sets a flag on the level controller, chosen by this object's name.
 */
#include "chapters/puppy/testing.h"

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/References.h"
#include "core/BallisticFlight.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace puppy {

WM_REGISTER_COMPONENT(testing)

void testing::BindMethods(wm::MethodTable& t) {
    t.Add("SimulateProjectile", &testing::SimulateProjectile);
    t.Add("StartThrow", &testing::StartThrow);
}

void testing::visit(wm::FieldVisitor& v) {
    v.field("Target", Target);
    v.field("firingAngle", firingAngle);
    v.field("gravity", gravity);
    v.field("Projectile", Projectile);
}

void testing::Awake() { myTransform = transform(); }

void testing::SimulateProjectile() { StartCoroutine(Flight()); }

wm::Coroutine testing::Flight() {
    co_await wm::WaitForSeconds{0.5f};
    auto* refs = DogLevelManager::Refs();
    if (refs && refs->handAnimator) refs->handAnimator->SetBool("throw", false);
    transform()->SetParent(nullptr);
    // Without a projectile or a target the throw ends here, already detached and with the hand's
    // flag cleared, and Landed is not called.
    if (!Projectile || !Target) co_return;
    Projectile->SetPosition(myTransform->position());
    // Whichever object flies, the pot and its first child go to the default layer.
    if (refs && refs->throwAblePot) {
        refs->throwAblePot->SetLayer(VariableConstants::Default_LAYER);
        if (auto* child = References::Slot(refs->throwAblePot, 0)) child->SetLayer(VariableConstants::Default_LAYER);
    }
    // The target's position is read once here, so the arc aims at where the target stood at the
    // release.
    co_await BallisticFlight::Fly(Projectile.get(), Target->position(), firingAngle, gravity);
    Landed(gameObject()->name());
}

void testing::Landed(std::string_view name) {
    auto* dog = Dog();
    if (!dog) return;
    if (name == "Poop") dog->isPlayerThrowPot = true;
    if (name == "bone_6") dog->isPlayerThrowBone = true;
}

}  // namespace puppy
