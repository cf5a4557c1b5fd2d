#pragma once
// Holds the reward box's animation and freezes the tweens of its pieces on request.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

class ScaleUpDownAnimation;

class BoxAnimatorManager : public wm::MonoBehaviour {
    WM_COMPONENT(BoxAnimatorManager, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    std::vector<wm::Ref<wm::GameObject>> TweenObjects;
    wm::Ref<ScaleUpDownAnimation> UpDownAnim;

    void StopTweens();
};
