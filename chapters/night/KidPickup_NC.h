#pragma once
// The night's kid: walks between fixed points on the navigation mesh and takes a set pose on
// arrival (pose k + 1 for walk target k), or follows the player while that is asked.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshAgent.h"

namespace wm {
class Animator;
class Transform;
}  // namespace wm

class KidPickup_NC : public wm::MonoBehaviour {
    WM_COMPONENT(KidPickup_NC, wm::MonoBehaviour)
public:
    static constexpr float kPollStep = 0.2f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;

    wm::Ref<wm::GameObject> playerObj;
    wm::Ref<wm::Transform> myTransform;
    std::vector<wm::Ref<wm::Transform>> kid_positions;
    std::vector<wm::Ref<wm::Transform>> kid_nav_targets;
    wm::Ref<wm::NavMeshAgent> agent;
    bool isNavmeshEnabled = false;
    int id = 29;
    wm::CoroutineId routine = 0;
    float distance = 0;
    std::function<void()> on_reach_destination;

    static inline int current_target = 0;
    static inline bool is_kid_walking = false;
    static inline int current_kid_position_id = 0;
    static inline bool has_to_change_kid_direction = false;

    wm::NavMeshAgent* GetNavAgent();
    void PlayKidWalkAnim(int pos_id, std::function<void()> OnReachDestination);
    void StartWalking();
    bool PathComplete() const;
    void StopWalkanim();
    void SetDirection();
    void CancelDirection() { has_to_change_kid_direction = false; }
    void SetKidDirection();
    void CompleteIns();

    static void Reset();

private:
    wm::Coroutine StartWalk();
    void TakePose(int index);
    void Arrive();
    void SendAgent();
    wm::Animator* Anim() const;

    std::optional<glm::vec3> sentTo_;
};
