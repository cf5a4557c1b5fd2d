#pragma once
// The button of one link of a TextWithEvents: it takes only touches on its link's characters
// and shows its state by rewriting the colour digits of its link inside the label's text.

#include <string>

#include "core/TextWithEvents.h"
#include "engine/ui/Button.h"
#include "engine/ui/RaycastFilter.h"

class TextButton : public wm::Button, public wm::RaycastFilter {
    WM_COMPONENT(TextButton, wm::Button)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    wm::Ref<TextWithEvents> targetText;
    int hoverId = -1;  // the occurrence under the pointer

    void Start() override;
    void LateUpdate() override;
    void DoStateTransition(SelectionState state, bool instant);
    bool IsRaycastLocationValid(glm::vec2 screenPoint) override;
    static std::string ColorToHex(const wm::Color& color);
    void test();

private:
    SelectionState StateNow() const;
    const wm::Color& ColorOf(SelectionState state) const;
    bool Known() const;

    bool shown_ = false;
    SelectionState shownState_ = SelectionState::Normal;
};
