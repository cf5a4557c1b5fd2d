#pragma once
// The puppy on its navigation agent: roams between waypoints, lies injured, sleeps, follows
// the player, sits making a mess in the kid's room, jumps out of it, chases a thrown bone and
// eats; the level set-up and the interactables switch its behaviour. Steered in ticks.

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

enum class DogBehaviour { eat = 0, sleep = 1, injure = 2, walk = 3, follow = 4, run = 5, AfterPop = 6, doingbad = 7, idle = 8, boneChasing = 9 };

class DogAI : public wm::MonoBehaviour {
    WM_COMPONENT(DogAI, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    wm::Ref<wm::NavMeshAgent> agent;
    wm::Ref<wm::Animator> animator;
    wm::Ref<wm::GameObject> currentTarget;
    bool isPlayingStepsSound = false;
    DogBehaviour currentDogBehaviour = DogBehaviour::idle;
    glm::vec3 dogInjuringStagePos{0};
    wm::Ref<wm::GameObject> wayPointsParent;
    std::vector<glm::vec3> wayPointsList;
    int wayPointCounter = 0;
    wm::Ref<wm::GameObject> runWayTarget;
    std::vector<wm::Ref<wm::GameObject>> followingWayPoints;
    std::vector<std::string> animationState;
    float _aiProcessDelay = 0.05f;
    float _timer = 0;

    void Idle();
    void WaitForIdle();
    void AfterPoopStage();
    void InjuringStage();
    void FollowForBone();
    void RunningStage();
    void SetCabinStage();
    void JumpAnimation();
    void JumpAnimationCompleteEvent();
    void JumpAnimationCompleteEventWait();
    void BoneChasing(wm::GameObject* bonePos);
    void AssignTarget(wm::GameObject* target, int id);
    void EatFood();
    void EatComplete();
    void DisableDogAnim();
    void EnableDogAnim();
    void NavMeshMover();

private:
    void SetBool(const char* name, bool value);
    void Walk(float stepInterval, float speed);
    // The counter one waypoint on, back to 0 at the number of roaming waypoints.
    void NextWaypoint();
    void FacePlayer();
    wm::GameObject* RoamingTarget();
};
