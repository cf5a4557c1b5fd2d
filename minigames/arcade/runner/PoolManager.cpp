/*
 * Lends out copies of one object and makes more when none is free. A copy is free when it is not
 * active in the hierarchy, so hiding it is the whole return. The caller must activate what it
 * gets, or the next call may hand out the same copy.
 */
#include "minigames/arcade/runner/PoolManager.h"

#include "engine/core/ObjectSerializer.h"
#include "engine/core/Transform.h"

namespace RunnerGame {

WM_REGISTER_COMPONENT(PoolManager)

void PoolManager::visit(wm::FieldVisitor& v) {
    v.field("_amountToPool", _amountToPool);
    v.field("_objectToPool", _objectToPool);
    v.field("_ObjectContainer", _ObjectContainer);
}

void PoolManager::Start() {
    for (int i = 0; i < _amountToPool; ++i) Grow();
}

wm::GameObject* PoolManager::Grow() {
    if (!_objectToPool) return nullptr;
    auto* icon = wm::Instantiate(_objectToPool.get(), _ObjectContainer ? _ObjectContainer.get() : transform());
    icon->SetActive(false);
    _poolObjects.emplace_back(icon);
    return icon;
}

wm::GameObject* PoolManager::GetPooledObject(const glm::vec3& position, const glm::quat& rotation) {
    wm::GameObject* found = nullptr;
    // The container has to stay active, or flying icons would look free too. Destroyed entries are
    // passed over.
    for (auto& icon : _poolObjects)
        if (icon && !icon->activeInHierarchy()) {
            found = icon.get();
            break;
        }
    // With 15 icons in flight, the next request makes a sixteenth, which stays in the list.
    if (!found) found = Grow();
    if (!found) return nullptr;
    found->transform()->SetPosition(position);
    found->transform()->SetRotation(rotation);
    return found;
}

}  // namespace RunnerGame
