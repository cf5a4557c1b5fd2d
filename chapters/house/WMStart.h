#pragma once
// The washing machine's start button: starts the wash of the clothes inside, or, in the baby
// level, stops the turning drum.

#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "player/IPickable.h"

class WMStart : public wm::MonoBehaviour, public IPickable {
    WM_COMPONENT(WMStart, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;
    void PickUpItem() override;

    wm::Ref<wm::Animator> drumAnim, doorAnim;  // the scene's; the controller's are the ones used
    int id = 65;
};
