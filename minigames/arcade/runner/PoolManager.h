#pragma once
// The flying coin icons: made once at the start, taken while hidden, back when they land.

#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/arcade/runner/Singleton.h"

namespace RunnerGame {

class PoolManager : public Singleton<PoolManager> {
    WM_COMPONENT_NAMED(PoolManager, Singleton<PoolManager>, "RunnerGame.PoolManager")
public:
    void visit(wm::FieldVisitor& v) override;

    int _amountToPool = 15;
    wm::Ref<wm::GameObject> _objectToPool;
    wm::Ref<wm::Transform> _ObjectContainer;
    std::vector<wm::Ref<wm::GameObject>> _poolObjects;

    void Start() override;
    // A hidden icon placed at `position`, `rotation`; a new one when every icon flies, so
    // that no touched coin goes unpaid.
    wm::GameObject* GetPooledObject(const glm::vec3& position, const glm::quat& rotation);

private:
    wm::GameObject* Grow();
};

}  // namespace RunnerGame
