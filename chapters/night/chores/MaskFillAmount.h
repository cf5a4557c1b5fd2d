#pragma once
// The wiping counter: every 0.5 s of game time it counts the clean texels of the masks and
// moves the cleaning bar; above 96 % the wiping ends and the whole surface becomes clean.

#include "engine/core/MonoBehaviour.h"

class MaskFillAmount : public wm::MonoBehaviour {
    WM_COMPONENT(MaskFillAmount, wm::MonoBehaviour)
public:
    static constexpr uint8_t kCleanAlpha = 230;  // alpha 0.9 and above counts as clean
    static constexpr float kDone = 96;

    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

    int MaskCount = 1;
    int maxFill = 0;
    int fillPixel = 0;
    float fillpercent = 0;
    float PercentageUpdateTime = 0.5f;
    bool ready = true, onetime = true, isCanvasEnabled = false;

    // One count of the masks and the bar moved to it.
    void Count();
    // The share `clean` of `maxFill` in percent; nothing to clean is all clean.
    static float Percent(int clean, int maxFill);

private:
    wm::Coroutine Pass();
    void FinishWiping();
};
