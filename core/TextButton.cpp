/*
 * Ties one button to a link in the parent label. The game object's name is the link's name, the
 * key into charsIdForClass and areaForClass. IsRaycastLocationValid finds the touched occurrence
 * and keeps it in hoverId, LateUpdate notices a changed button state, and DoStateTransition then
 * recolours the link through SetText.
 */
#include "core/TextButton.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"

WM_REGISTER_COMPONENT(TextButton)

namespace {
constexpr int kDigitsBeforeWords = 9;  // "RRGGBBAA>" ends just before the link's words
}

void TextButton::BindMethods(wm::MethodTable& t) { t.Add("test", &TextButton::test); }

void TextButton::visit(wm::FieldVisitor& v) {
    Button::visit(v);
    v.field("targetText", targetText);
}

void TextButton::Start() {
    targetText = gameObject()->GetComponentInParent<TextWithEvents>();
    if (!Known()) return;
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

bool TextButton::Known() const { return targetText && targetText->charsIdForClass.count(gameObject()->name()) > 0; }

TextButton::SelectionState TextButton::StateNow() const {
    switch (currentState()) {
        case State::Disabled: return SelectionState::Disabled;
        case State::Pressed: return SelectionState::Pressed;
        default: return SelectionState::Normal;
    }
}

void TextButton::LateUpdate() {
    const SelectionState now = StateNow();
    // Skips the text rewrite while the state is unchanged; shown_ lets the first one through.
    if (shown_ && now == shownState_) return;
    DoStateTransition(now, false);
}

const wm::Color& TextButton::ColorOf(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted: return colors.highlightedColor;
        case SelectionState::Pressed: return colors.pressedColor;
        case SelectionState::Selected: return colors.selectedColor;
        case SelectionState::Disabled: return colors.disabledColor;
        default: return colors.normalColor;
    }
}

void TextButton::DoStateTransition(SelectionState state, bool) {
    shown_ = true;
    shownState_ = state;
    if (!Known()) return;
    std::string text = targetText->text();
    const auto& occurrences = targetText->charsIdForClass.at(gameObject()->name());
    for (int k = 0; k < static_cast<int>(occurrences.size()); ++k) {
        // Disabled colours each occurrence; another state colours the touched one, and the rest go
        // back to normal.
        const SelectionState shown = state == SelectionState::Disabled || k == hoverId ? state : SelectionState::Normal;
        // Words starting at 20 have their digits at 11 to 18 and the bracket at 19. Eight digits
        // replace eight, so the stored character positions stay right.
        const int p = occurrences[k][0] - kDigitsBeforeWords;
        if (p < 0 || p + 8 > static_cast<int>(text.size())) continue;  // a link without its colour tag
        text.replace(static_cast<size_t>(p), 8, ColorToHex(ColorOf(shown)));
    }
    // The shown text no longer holds link tags, so without this flag SetText would split it anew
    // and lose the links.
    targetText->onlyColorChanged = true;
    targetText->SetText(text);
}

bool TextButton::IsRaycastLocationValid(glm::vec2 screenPoint) {
    if (!Known()) {
        // Hides the button of a link that is not in the text; MakeButton shows it again if the
        // link returns.
        gameObject()->SetActive(false);
        return false;
    }
    glm::vec2 local;
    if (targetText->ScreenToLocal(screenPoint, local)) {
        // Looked up after ScreenToLocal, which may rebuild the areas.
        const auto& occurrences = targetText->areaForClass[gameObject()->name()];
        for (int k = 0; k < static_cast<int>(occurrences.size()); ++k)
            for (const wm::Rect& r : occurrences[k])
                if (r.xMin() <= local.x && local.x < r.xMin() + r.width && r.yMin() <= local.y &&
                    local.y < r.yMin() + r.height) {
                    hoverId = k;
                    return true;
                }
    }
    hoverId = -1;
    return false;
}

std::string TextButton::ColorToHex(const wm::Color& color) {
    // The clamp keeps each part to two digits, and so the whole to 8: 0.5 becomes 127.5, rounded
    // to 128, written 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char digits[9];
    std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    return digits;
}

void TextButton::test() { wm::Log::Info("VIVAT!"); }
