#pragma once
// Clears the chore animations of the hands in one call, back to idle.

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace wm {
class Animator;
}

class PlayerMain : public wm::MonoBehaviour {
    WM_COMPONENT(PlayerMain, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void StopAllAnims();

    wm::Ref<wm::Animator> handsAnim;
};
