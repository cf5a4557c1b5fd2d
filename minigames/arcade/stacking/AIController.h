#pragma once
// The diaper race's rival: it walks by its navigation agent to piles in a shuffled order,
// to its drop-off when its back is full or the piles run out, and decides once a second.

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshAgent.h"

namespace DiaperGame {

class PlayerManager;
class ProductGroundPos;

class AIController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(AIController, wm::MonoBehaviour, "DiaperGame.AIController")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    void SetDestination(const glm::vec3& point);
    void SetDropPointTarget();
    void DestroyCurrentTartget();
    void SetupUncheckedTarget();
    void SetupTargets();
    wm::Transform* GetRandomTarget();
    wm::Transform* GetNextTarget();
    // The rival has reached where it was sent; an agent with no path yet has not.
    bool Arrived() const;

    static constexpr float kArrival = 1.0f, kArrivalCheck = 1, kPileStop = 3, kDropOffStop = 3;
    std::vector<wm::Ref<ProductGroundPos>> targets;
    float walkingSpeed = 3;
    int currentTarget = 0;
    wm::Ref<wm::Transform> dropOffTarget;
    bool _isAtDropPoint = false;
    std::vector<int> uncheckTartgets;

private:
    wm::Coroutine WatchLoop();
    void Decide();
    wm::Transform* PileAt(int index) const;
    wm::Ref<wm::NavMeshAgent> agent_;
    wm::Ref<PlayerManager> carrier_;
};

}  // namespace DiaperGame
