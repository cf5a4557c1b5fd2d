#pragma once
// Pops a panel in from nothing when it is shown and shrinks it when it is hidden, or on
// demand through ScaleUp and ScaleDown.

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class CoustomScaleEffect2 : public wm::MonoBehaviour {
    WM_COMPONENT(CoustomScaleEffect2, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    bool isScaleUpAndDownOnToggle = false;
    wm::Ease easeType = wm::Ease::Linear;
    // None plays once; the other two repeat without end.
    enum class LoopKind { None, Restart, Yoyo };
    LoopKind loopType = LoopKind::None;
    glm::vec3 maxScaleUp{1}, minScaleDown{0};
    float upTime = 1.5f, downTime = 0.5f;
    wm::Ref<wm::GameObject> target;  // its own object when unset

    void OnEnable() override;
    void OnDisable() override;
    void ScaleUp();
    void ScaleDown();

private:
    wm::Transform* Target() const { return target ? target->transform() : transform(); }
    void ScaleTo(const glm::vec3& scale, float duration);
};
