#pragma once
// How a root canvas turns canvas units into pixels. With a constant pixel size one unit is
// `scaleFactor` pixels. Scaling with the screen size compares the screen with the
// reference resolution: matching width or height blends the two ratios in log space
// (0 follows the width, 1 the height), expanding takes the smaller ratio so the whole
// reference fits, shrinking the larger so the reference fills the screen.

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"

namespace wm {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Behaviour {
    WM_COMPONENT(CanvasScaler, Behaviour)
public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    glm::vec2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;

    // Pixels per canvas unit on a screen of this size; never zero or negative.
    float ScaleFor(glm::vec2 screen) const;
    // A root canvas's pixels per unit on the screen as it is, with this scaler (1 without
    // one, or with one switched off).
    static float FactorOf(const CanvasScaler* scaler);

    void visit(FieldVisitor& v) override;

private:
    // Every layout asks the factor of each root canvas, and the settings and the screen
    // seldom change: the last answer, with what it was worked out from.
    struct Asked {
        glm::vec2 screen{0};
        ScaleMode mode = ScaleMode::ConstantPixelSize;
        float scaleFactor = 0;
        glm::vec2 reference{0};
        ScreenMatchMode match = ScreenMatchMode::MatchWidthOrHeight;
        float matchWidthOrHeight = 0;
        float factor = 0;  // 0: nothing asked yet
        bool Same(const Asked& o) const;
    };
    Asked Settings(glm::vec2 screen) const;
    float Work(glm::vec2 screen) const;
    mutable Asked last_;
};

}  // namespace wm
