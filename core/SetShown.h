// Shows or hides a scene object the scene may leave unset: a missing one is skipped.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

inline void SetShown(wm::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline void SetShown(const wm::Ref<wm::GameObject>& object, bool shown) {
    SetShown(object.get(), shown);
}
