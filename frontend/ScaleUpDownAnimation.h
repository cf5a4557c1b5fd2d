#pragma once
// The reward box on screen: it pulses while it waits, its lid flies off when opened, the coins
// text rises into view, and the lid can shake as a tease.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Text.h"

class BoxAnimatorManager;

class ScaleUpDownAnimation : public wm::MonoBehaviour {
    WM_COMPONENT(ScaleUpDownAnimation, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    float scaleFactor = 1.2f, duration = 1;
    // Kept for the scene's own tuning; the box's moves below use fixed timings.
    float delay = 0.5f, animationDuration = 1, shakeDuration = 1, shakeIntensity = 0.1f;
    int loopCount = 0;
    wm::Ref<wm::GameObject> lastTarget, textYouGot, bOX;
    glm::vec3 originalScale{1}, originalPosition{0}, originalRotation{0};
    wm::Ref<BoxAnimatorManager> boxAnimatorManager;
    wm::Ref<wm::GameObject> ObjectToShake;
    wm::Ref<wm::Text> textCoinsGet;
    std::vector<wm::Ref<wm::GameObject>> AllRewards;
    bool onetime = true;
    int count = 0;
    float shakeDuration1 = 1, shakeIntensity1 = 10;
    int shakeFrequency = 10;

    void Start() override;
    void OnEnable() override { onetime = false; }
    void StartScaleLoop();
    void StopAnimation();
    void OpenBox();
    void ShowCards();
    void ShakeObject();
};
