#pragma once
// Night level 8, brushing the teeth: the tube and the brush picked up, toothpaste put on the
// brush and the tube back in its glass, then the teeth brushed by the reaching arm.

#include "chapters/night/NC_LevelScript.h"

class Level8 : public NC_LevelScript {
    WM_COMPONENT(Level8, NC_LevelScript)
public:
    static constexpr float kBrushSoundDelay = 0.8f;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj toothpaste_glass, toothpaste_hand, brush_hand, paste_on_brush;

    void OnLevelInit() override { SleepingBaby(); }
    void OnLevelSkip() override;
    void OnAnimationEvent(int id);
    void OnToothBrushPicked() { PlayApplyPasteAnim(); }
    void PlayApplyPasteAnim();
    void OnToothPastePicked() {}
    void PlayToothCleanAnim();
    void PlayToothBrushSound();
    void OnToothBrushFinished();
};
