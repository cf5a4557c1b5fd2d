#pragma once
// The granny of the chapter scenes: each level start seats her at one of her places (place 0
// in front of the television, which then plays), or sets her patrolling: seated for her
// place's sit duration, up, walking to another place, seated again.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/VideoPlayer.h"
#include "player/MoveState.h"

class GrannyAI : public Singleton<GrannyAI> {
    WM_COMPONENT(GrannyAI, Singleton<GrannyAI>)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static constexpr float kStandUpTime = 1;      // seconds from standing up to walking
    static constexpr float kMonitorStep = 0.2f;   // seconds between arrival checks
    static constexpr float kColliderRestore = 2;  // seconds before her trigger works again

    std::vector<wm::Ref<wm::GameObject>> paths;           // walk destinations by target number
    std::vector<wm::Ref<wm::GameObject>> sitting_points;  // where she sits, same numbers
    std::vector<float> sit_durations_of_points = {300, 300, 300, 300};
    bool is_walking = false;
    wm::Ref<wm::NavMeshAgent> agent;
    bool isNavmeshEnabled = false;
    wm::CoroutineId routine = 0;
    static inline int current_target = 0;
    std::function<void()> on_reach_destination;
    bool is_auto_loop = false;
    float speed = 1;
    static inline wm::Ref<wm::GameObject> CURRENT_DESTINATION;
    MoveState currentState = MoveState::IDLE;
    wm::Ref<wm::GameObject> TV_Obj;
    bool has_to_change_kid_direction = false;
    wm::Ref<wm::VideoPlayer> videoPlayer;
    std::shared_ptr<const wm::VideoClip> videoClip;

    void Start() override;

    void SelectStateAndTarget(int state, bool donot_show_tv);
    void SetState(MoveState state, int target);
    void SitDownGranny();
    void StandUpGranny();
    // Another walk of the patrol, to a place other than the current one; with fewer than
    // two places there is none to go to and nothing happens.
    void WalkAgain();
    void StartWalkAnim(int target, std::function<void()> onWalkingDone);
    void PlayGrannyWalk();
    void PlayGrannyWalkAnim(int pos_id, std::function<void()> OnReachDestination);
    void StartWalking();
    bool PathComplete() const;
    void ChangeDestination();
    void SetCollider();
    void StopWalkanim();
    void SetDirection();
    void CancelDirection();
    void SetKidDirection();
    // The television's player and its settings are made on the first call and reused after.
    void InitVideo();
    void PlayVideo();
    void StopVideo();

    static void Reset();

private:
    wm::Coroutine StartWalk();
    void Arrive();
    void PlaceAt(int target);
    void SendAgent();
    wm::Animator* Anim() const;
    int Places() const { return static_cast<int>(paths.size()); }
    float SitDuration(int target) const;
    static bool EveryThirdPlanPosition();

    std::optional<glm::vec3> sentTo_;  // where the agent was last sent
};
