// Lets the player's use ray reach a scene object or not, by its colliders; an unset one is skipped.
#pragma once

#include <initializer_list>

#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

inline void SetUsable(wm::GameObject* object, bool usable) { VariableConstants::EnableCollider(object, usable); }

inline void SetUsable(const wm::Ref<wm::GameObject>& object, bool usable) { SetUsable(object.get(), usable); }

inline void SetUsable(std::initializer_list<const wm::Ref<wm::GameObject>*> objects, bool usable) {
    for (const auto* object : objects) SetUsable(*object, usable);
}
