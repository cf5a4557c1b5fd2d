#pragma once
// The story-plan and level picker: arrows step the plan (up to 17, and no further than the
// plans go) and the level within it; what it shows becomes the current position.

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class TextHandler : public wm::MonoBehaviour {
    WM_COMPONENT(TextHandler, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Button> btnslRight, btnslLeft;
    wm::Ref<wm::Text> txtStoryLevel, txtLevel;
    bool isClickedByButton = false;
    int levelsCount = 0;
    static inline int storylevel = 1, level = 1;
    static constexpr int kMaxPlans = 17;

    void Start() override;
    void OnBtnSLRight();
    void OnBtnSLLeft();
    void OnBtnLevelRight();
    void OnBtnLevelLeft();
    // The last plan the picker offers: 17, or fewer when the story has fewer.
    static int PlansShown();

private:
    void SetSLText();
    void SetLevelText();
};
