/*
 * Climbs from the water to its parent, then takes the first child and switches its collider.
 */
#include "chapters/house/TapHandle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"

void TapHandle::SetUsable(const wm::Ref<wm::ParticleSystem>& water, bool on) {
    wm::Transform* tap = water ? water->transform()->parent() : nullptr;
    // Null water, no parent or no child leaves everything as it is.
    if (!tap || tap->childCount() == 0) return;
    wm::GameObject* handle = tap->GetChild(0)->gameObject();
    if (!handle->CompareTag("Usable")) return;
    if (auto* collider = handle->GetComponent<wm::Collider>()) collider->SetEnabled(on);
}
