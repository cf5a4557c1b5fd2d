#pragma once
// Jack in the supermarket's levels: he walks on his agent to the level's goal, checking every
// 0.2 s whether he has arrived, and takes his place there; used, he takes what the mother gives
// him by level. Each level that has him has its own Jack.

#include <array>

#include <glm/vec3.hpp>

#include "chapters/shopping/ShopingPickup.h"
#include "engine/nav/NavMeshAgent.h"

namespace wm {
class Transform;
}

class KidPickup_Shoping : public ShopingPickup {
    WM_COMPONENT(KidPickup_Shoping, ShopingPickup)
public:
    static constexpr float kPollStep = 0.2f;
    static constexpr int kPoses = 6;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    // Poses by number 1 to 6 (index 0 to 5): local position, Euler angles in degrees, scale.
    std::array<glm::vec3, kPoses> positions{}, rotations{}, scales{};
    wm::Ref<wm::Transform> target1, target2, target3, target4;
    wm::Ref<wm::NavMeshAgent> agent;
    bool isNavmeshEnabled = false;
    wm::CoroutineId routine = 0;

    wm::NavMeshAgent* GetNavAgent();
    // Replaces the running walk, if any, with a new one.
    void StartWalking();
    void CompleteIns();
    // Arrived: no path pending, strictly inside the stopping distance, and no path or standing still.
    bool PathComplete() const;
    void PlaceAt(int pose) const;
    // The walk's end: the flags cleared and Jack at the level's pose for it.
    void Arrive(ReferenceManager_Shoping& c);

protected:
    bool Use(ReferenceManager_Shoping& c) override;
    bool MarksHand() const override { return false; }

private:
    wm::Coroutine StartWalk();
};
