#pragma once
// The looping intro behind the game's own menu: the hammer flies at the villain, knocks him
// over by the girl, and the scene starts again every few seconds until play resumes.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ThrowGame {

class CutSceneManager : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(CutSceneManager, wm::MonoBehaviour, "CutSceneManager")
public:
    static constexpr float kGap = 2;  // the loop repeats every `duration` + this

    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> villain, girl, hammer, forcePoint;
    float duration = 1.2f, force = 2, weaponRotationSpeed = 10;
    glm::vec3 hammerInitalPos{0}, villianInitialPosition{0};
    glm::quat villianInitialRotation{1, 0, 0, 0};
    wm::TweenHandle moveHammerTween, rotationTween;
    bool weaponRotation = true;
    int runs = 0;  // how many times the scene has started since it was enabled

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void initiateCutScene();
    void ApplyForceOnEnemy();

private:
    struct Held {
        glm::vec3 rigPosition{0}, aimPosition{0};
        glm::quat rigRotation{1, 0, 0, 0}, aimRotation{1, 0, 0, 0};
        bool walking = false, taken = false;
    };

    wm::Coroutine Loop();
    void HideHud();
    void TakeThePlayerHome();
    void GiveThePlayerBack();
    void PutActorsBack();

    wm::CoroutineId loop_{};
    Held held_;
};

}  // namespace ThrowGame
