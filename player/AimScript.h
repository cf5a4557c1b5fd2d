#pragma once
// Turns up to three upper-body bones towards their targets after each frame's animation.

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Animator;
class Transform;
}  // namespace wm

class AimScript : public wm::MonoBehaviour {
    WM_COMPONENT(AimScript, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void LateUpdate() override;

    glm::vec3 offset_chest{0}, offset_spine{0}, offset_upper_chest{0};
    wm::Ref<wm::Transform> target_chest, target_spine, target_upper_chest;
    wm::Ref<wm::Animator> anim;
    wm::Ref<wm::Transform> chest, spine1, spine2;
    bool enable_chest = false, enable_spine = false, enable_upper_chest = false;
};
