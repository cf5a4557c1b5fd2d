// Shows or hides scene objects the scene may leave unset: a missing one is skipped.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

inline void SetShown(wm::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const wm::Ref<wm::GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}

// The levels' set-ups and resets switch whole lists of their fields at once.
inline void SetShown(std::initializer_list<const wm::Ref<wm::GameObject>*> objects, bool shown) {
    for (const auto* object : objects) SetShown(*object, shown);
}

inline void SetShown(const std::vector<wm::Ref<wm::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) SetShown(object, shown);
}
