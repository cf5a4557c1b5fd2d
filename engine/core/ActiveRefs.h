#pragma once
// The live components of a final type on active objects, held weakly: the set
// World::FindObjectsOfType finds, gathered in one pass for a frame's pass over them whose
// calls may destroy what comes later in it.

#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace wm {

template <class T>
std::vector<Ref<T>> ActiveRefsOf() {
    static_assert(std::is_final_v<T>, "a derived type keeps its instances apart");
    const auto& instances = T::StaticType().instances;
    std::vector<Ref<T>> found;
    found.reserve(instances.size());
    for (Component* c : instances)
        if (!c->destroyRequested() && c->gameObject()->activeInHierarchy()) found.emplace_back(static_cast<T*>(c));
    return found;
}

}  // namespace wm
