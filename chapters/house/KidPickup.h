#pragma once
// The kid of the house levels: his use target (the school bag, his clothes, a toy for the
// baby) and his walker, a navigation agent that takes him to CURRENT_DESTINATION and turns
// him to face his mother.

#include <array>

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/coroutine/Coroutine.h"
#include "player/IPickable.h"

namespace wm {
class NavMeshAgent;
class Transform;
}  // namespace wm
class Kid;
class ReferenceManager;

class KidPickup : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(KidPickup, wm::MonoBehaviour)
public:
    static constexpr int kPoses = 6, kTargets = 4;
    static constexpr float kPoll = 0.2f;      // seconds between the walk's checks
    static constexpr float kHiDelay = 1.5f;   // from arriving to his hello
    static constexpr float kTurnShare = 0.5f; // of the remaining turn, per frame

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void PickUpItem() override;

    // Stops the running walk, if any, and starts a new one.
    void StartWalking();
    void PlayHiSound();
    void PlayKidWalkAnim();  // to target2
    // Pose `k` (1 to 6) at once, in local coordinates.
    void PlaceAtPose(int k);
    // Where a walk has ended: nothing pending, within the stopping distance, not moving.
    static bool Arrived(const wm::NavMeshAgent& agent);
    // Turns `self` halfway towards facing `at` across the floor.
    static void TurnTowards(wm::Transform& self, const glm::vec3& at);

    std::array<glm::vec3, kPoses> positions{}, rotations{};
    std::array<glm::vec3, kPoses> scales{glm::vec3(1), glm::vec3(1), glm::vec3(1),
                                         glm::vec3(1), glm::vec3(1), glm::vec3(1)};
    std::array<wm::Ref<wm::Transform>, kTargets> targets;
    wm::Ref<wm::NavMeshAgent> agent;
    wm::Ref<wm::Transform> myTransform;
    wm::Ref<wm::GameObject> playerObj;
    wm::CoroutineId routine = 0;
    bool isNavmeshEnabled = false;  // a walk was asked for
    int id = 29;

private:
    wm::Coroutine Walk();
    void OnArrived(ReferenceManager& house);
    Kid* Animations() const;
    void GiveBag(ReferenceManager& house);
    void GiveClothes(ReferenceManager& house);
    void GiveToy(ReferenceManager& house);
    void TakeBag(ReferenceManager& house);
};
