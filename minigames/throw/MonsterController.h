#pragma once
// The boss of every fifth level: it takes its power and reward from the category table,
// puts the player into boss mode, sways from side to side and throws a random item at the
// player every 5, 6 or 7 seconds until it is stopped.

#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace ThrowGame {

class MonsterController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MonsterController, wm::MonoBehaviour, "MonsterController")
public:
    enum class MonsterCategory { Monster_B1, Monster_B2 };
    static constexpr float kStartDelay = 0.002f;
    static constexpr float kItemLife = 5;
    static constexpr float kBossSpeedUp = 1.3f;  // the diaper flies faster against a boss

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float power = 0;
    int reward = 0;
    MonsterCategory monsterCategory = MonsterCategory::Monster_B1;
    wm::Ref<wm::Transform> rightHand;
    wm::Ref<wm::GameObject> forcePoint;
    float moveDistance = 4;
    float moveDistanceTime = 2;
    wm::Ref<wm::Image> filler;
    bool generate = true;
    wm::Ref<wm::GameObject> currentItem;
    int thrown = 0;  // items thrown so far

    void Start() override;
    void StartAfterDelay();
    void BankKro();
    void ResetMonster();
    // A hit it survived: it flinches and stops throwing until it recovers.
    void Flinch();
    float healthFill() const { return filler ? filler->fillAmount() : 0.0f; }

private:
    wm::Coroutine generateAndThrowItem();
    void ThrowOneItem();

    wm::TweenHandle tween;
    wm::CoroutineId generateCo = 0;
    bool throwing_ = false;
};

}  // namespace ThrowGame
