#pragma once
// A UI element of the throw game that slides from a start point to an end point, at speed
// squared, and goes away when it gets there.

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace ThrowGame {

class MoveSimpleUIElement : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(MoveSimpleUIElement, wm::MonoBehaviour, "MoveSimpleUIElement")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    // Within this distance of the end point the slide is over.
    static constexpr float kArrived = 5;

    wm::Ref<wm::GameObject> startPos, endPos;
    float delay = 0;
    float speed = 0;
    bool ignoreStartPos = false, dontDestroy = false, dontHide = false, disableParentAnimator = false, start = false;

    void StartMovement();
    void FixedUpdate() override;

private:
    void Go();
};

}  // namespace ThrowGame
