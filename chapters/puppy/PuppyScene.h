#pragma once
// What the puppy's interactables share over its scene: the click, colliders switched, the
// player told apart, the player's view and pose set.

#include <glm/vec3.hpp>

#include "engine/core/Ref.h"

namespace wm {
class Collider;
class GameObject;
}  // namespace wm

namespace puppy {
void Click();
void SetCollider(wm::GameObject* object, bool enabled);
void HideChildren(const wm::Ref<wm::GameObject>& holder);
// Whether `other` is the player's collider (tag "Player").
bool IsPlayer(const wm::Collider* other);
// The first-person look turned to `yaw`, `pitch` (degrees).
void Look(float yaw, float pitch);
// The player stood at `at`, looking at `yaw`, `pitch`.
void PlacePlayer(glm::vec3 at, float yaw, float pitch);
void SetLookPadShown(bool shown);
}  // namespace puppy
