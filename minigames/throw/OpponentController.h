#pragma once
// One opponent of the throw game: its kind and category, its health bar, its approach
// towards the player rig and its rising again after a knock-down.

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace ThrowGame {

class OpponentsgroupManager;

class OpponentController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(OpponentController, wm::MonoBehaviour, "OpponentController")
public:
    enum class OpponentType { Simple, Lamp, Baseball, Vass, Chair };
    enum class OpponentCat { E1, E2, E3, EF, B1, B2 };

    void visit(wm::FieldVisitor& v) override;

    float bodyHits = 0, headHits = 0, power = 0;
    int reward = 0;
    OpponentType opponentType = OpponentType::Simple;
    OpponentCat opponentCat = OpponentCat::E1;
    wm::Ref<wm::GameObject> myTrigger;
    bool moveTowardsPlayer = false;
    float moveSpeed = 5;
    bool standing = true;
    wm::Ref<wm::Transform> target;
    bool alive = true;
    wm::Ref<wm::GameObject> forcePoint;
    wm::Ref<wm::Image> health;
    int lives = 0;
    glm::vec3 initalPos{0};
    bool isMovable = true;
    wm::Ref<wm::Animator> animator;
    // The opponents carry no attack clip to raise the blow: one within arm's reach of the
    // rig, on its feet, strikes every this many seconds.
    static constexpr float kBlowGap = 1.5f, kReach = 1.5f;

    // Opponent state of the object `t` belongs to, searched from it upwards.
    static OpponentController* Above(wm::Transform* t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void SetOpponentValues();
    void MoveTowardsPlayer();
    // Back on its feet after a knock-down it survived.
    void ContinueWalk();
    void PlayTrigger(const char* name);
    // The group it fights in, or null when it stands alone.
    OpponentsgroupManager* Group() const;
    // Thrown down by a blast for good: greyed, no longer a target, its health gone.
    void BlownAway(float force);
    void HideHealthCanvas();
    // Dies at once and fades away after `delay` seconds.
    void DeadEffect(float delay);
    // One melee blow to the player; the last share of health loses the level.
    void DamagePlayer();
    float healthFill() const { return health ? health->fillAmount() : 0.0f; }

private:
    void Approach();
    void Strike();
    wm::Coroutine FadeAway(float delay);

    float blowClock_ = 0;
};

}  // namespace ThrowGame
