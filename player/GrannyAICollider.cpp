/*
 * Reacts to the player entering the trigger by switching that trigger off, then asks the parent's
 * GrannyAI for a new destination unless she is already walking.
 */
#include "player/GrannyAICollider.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "player/GrannyAI.h"

WM_REGISTER_COMPONENT(GrannyAICollider)

void GrannyAICollider::OnTriggerEnter(wm::Collider* other) {
    if (!other || other->gameObject()->name() != "FPS Player") return;
    // One contact counts once; ChangeDestination schedules the restore.
    if (auto* own = GetComponent<wm::Collider>()) own->SetEnabled(false);
    wm::Transform* parent = transform()->parent();
    if (!parent) return;
    auto* animator = parent->GetComponent<wm::Animator>();
    if (animator && animator->GetBool("is_walking")) return;
    if (auto* granny = parent->GetComponent<GrannyAI>()) granny->ChangeDestination();
}
