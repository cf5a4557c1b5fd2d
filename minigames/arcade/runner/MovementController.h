#pragma once
// The runner's forward run and her steering by drag, both off until the tap and after the
// finish line; the jump pad's jump.

#include "engine/core/MonoBehaviour.h"
#include "engine/input/DragTranslate.h"
#include "engine/physics/Rigidbody.h"

namespace RunnerGame {

class MovementController : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MovementController, wm::MonoBehaviour, "RunnerGame.MovementController")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float moveSpeed = 8;
    float firstMultiplier = 0;
    bool canMoveForward = false;
    float jumpforce = 300;

    void Awake() override;
    void Start() override;
    void Update() override;
    void CloseDragInput();
    void Jump();
    void EndJump();
    wm::DragTranslate* dragTranslator();

private:
    void SetMultiplier(float value);
    wm::Ref<wm::DragTranslate> dragTranslator_;
    wm::Ref<wm::Rigidbody> _rb;
};

}  // namespace RunnerGame
