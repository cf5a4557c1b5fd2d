#pragma once
// The running mother: her companions (catcher, movement, animation, bar, stack), the main
// camera and her two particles.

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "minigames/arcade/runner/Singleton.h"

namespace RunnerGame {

class MainPlayerAnimationController;
class MainPlayerFillBarControl;
class MovementController;
class StackController;

class MainPlayer : public Singleton<MainPlayer> {
    WM_COMPONENT_NAMED(MainPlayer, Singleton<MainPlayer>, "RunnerGame.MainPlayer")
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> bloodParticle, winParticle;
    wm::Ref<wm::Camera> camera;

    void Awake() override;
    MovementController* movementController();
    MainPlayerAnimationController* mainPlayerAnimationController();
    MainPlayerFillBarControl* mainPlayerFillBarControl();
    StackController* stackController();

    // The runner whose rigid body carries `other`, or null: pickups react to her alone.
    static MainPlayer* Of(wm::Collider* other);
};

}  // namespace RunnerGame
