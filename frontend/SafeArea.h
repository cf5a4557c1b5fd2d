#pragma once
// Fits its panel into the device's safe area, so notches and rounded corners cover nothing;
// it tells the followers the anchors it chose.

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

class SafeArea : public wm::MonoBehaviour {
    WM_COMPONENT(SafeArea, wm::MonoBehaviour)
public:
    void visit(wm::FieldVisitor& v) override;

    static inline wm::Event<glm::vec2, glm::vec2> onSafeAreaMarked;  // anchor min, anchor max

    wm::Ref<wm::RectTransform> Panel;
    bool ConformX = true, ConformY = true, Logging = false;
    wm::Rect LastSafeArea{0, 0, 0, 0};
    glm::ivec2 LastScreenSize{0, 0};
    wm::ScreenOrientation LastOrientation = wm::ScreenOrientation::Portrait;

    void Awake() override;
    void Start() override;
    // Applies the device's area when it, the screen or the orientation changed.
    void Refresh();

private:
    void ApplySafeArea(wm::Rect area);
};
