#pragma once
// A hint card that slides in to its shown position and back out to where it started.

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

class InstructionController : public wm::MonoBehaviour {
    WM_COMPONENT(InstructionController, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Text> txtMsg;
    glm::vec2 target{0}, startValue{0};
    float timeShow = 0.3f, timeHide = 0.3f;
    wm::Ease easeTypeShow = wm::Ease::OutBack, easeTypeHide = wm::Ease::InBack;
    bool isShowing = false;

    void Start() override;
    void ShowPopup();
    void HidePopup();
    void SetIntstructionText(const std::string& text);

private:
    void MoveTo(glm::vec2 to, float seconds, wm::Ease ease, bool hideAtEnd);
};
