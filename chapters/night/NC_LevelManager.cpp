#include "chapters/night/NC_LevelManager.h"

#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(NC_LevelManager)

void NC_LevelManager::BindMethods(wm::MethodTable& t) {
    t.Add("OnThrowObject", &NC_LevelManager::OnThrowObject);
    t.Add("OnAnimationEvent", &NC_LevelManager::OnAnimationEvent);
}

void NC_LevelManager::OnThrowObject() { heard.emplace_back("OnThrowObject"); }

void NC_LevelManager::OnAnimationEvent(int id) { heard.push_back("OnAnimationEvent(" + std::to_string(id) + ")"); }
