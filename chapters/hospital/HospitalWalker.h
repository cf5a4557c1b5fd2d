#pragma once
// The walk shared by the hospital's doctor, nurse and kid: each heads for a destination of
// its own on its agent, checks every 0.2 s whether it has arrived, and then hands over to
// the actor's own arrival. A second start replaces the running walk.

#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshAgent.h"
#include "player/IPickable.h"

namespace wm {
class Animator;
class Transform;
}  // namespace wm

class ReferenceManager_Hospital;

class HospitalWalker : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(HospitalWalker, wm::MonoBehaviour)
public:
    static constexpr float kPollStep = 0.2f;  // seconds between arrival checks

    // What the arrival test reads of an agent.
    struct AgentReading {
        bool pending = false;
        float remaining = 0, stopping = 0;
        bool hasPath = false;
        glm::vec3 velocity{0};
    };
    // Arrived: no path pending, closer than the stopping distance, and no path left or
    // standing exactly still.
    static bool PathComplete(const AgentReading& a);
    bool PathComplete() const;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::NavMeshAgent> agent;
    bool isNavmeshEnabled = false;
    bool is_walking = false;  // this actor's own walk: another actor's arrival leaves it alone
    wm::Ref<wm::Transform> destination;  // this actor's own target, taken when its walk starts
    int id = 29;
    wm::CoroutineId routine = 0;
    bool has_to_change_kid_direction = false;

    void Awake() override;
    wm::NavMeshAgent* GetNavAgent();
    // Takes the shared destination the caller has just set as this actor's own, and polls.
    void StartWalking();
    void SetDirection();
    void CancelDirection() { has_to_change_kid_direction = false; }
    // Half the way toward facing the player, and back toward the kept direction when asked.
    void SetKidDirection();

protected:
    // The actor's arrival; true when it walks on (a kid following the player).
    virtual bool Arrive() = 0;
    // Ends the walk: its flags cleared, the agent off, the walking pose left.
    void EndWalk(bool stopAgent);
    wm::Animator* Anim() const;
    static ReferenceManager_Hospital* Controller();
    wm::Ref<wm::Transform> myTransform;

private:
    wm::Coroutine StartWalk();
    void SendAgent();
    std::optional<glm::vec3> sentTo_;  // where the agent was last sent
};
