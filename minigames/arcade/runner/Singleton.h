#pragma once
// Look-up base of the runner's managers: the first active T found wins and is kept until it
// is destroyed; nothing registers or removes duplicates.

#include <mutex>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

namespace RunnerGame {

template <class T>
class Singleton : public wm::MonoBehaviour {
    WM_TEMPLATE_COMPONENT(Singleton, wm::MonoBehaviour)
public:
    static T* Instance() {
        const std::lock_guard<std::mutex> guard(_lock);  // released on every exit, a throw included
        if (!_instance) _instance = wm::World::FindObjectOfType<T>();
        return _instance.get();
    }

private:
    static inline std::mutex _lock;
    static inline wm::Ref<T> _instance;
};

}  // namespace RunnerGame
