#pragma once
// The base of what a canvas draws (images, texts): a colour, whether it takes clicks, and
// the tint that buttons' colour transitions fade on it over real time.

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace wm {

class Graphic : public Behaviour {
    WM_COMPONENT(Graphic, Behaviour)
public:
    Color color = Color::White();
    // A raycast target takes the pointer at its rectangle, even when fully transparent.
    bool raycastTarget = true;

    // Fades the tint to `target` over `duration` seconds of real time (at once when 0).
    void CrossFadeColor(const Color& target, float duration);
    Color tint() const;
    // Colour times tint; the renderer multiplies the alpha by the canvas groups' too.
    Color drawColor() const;

    void visit(FieldVisitor& v) override;

protected:
    Graphic() = default;

private:
    Color fadeFrom_ = Color::White();
    Color fadeTo_ = Color::White();
    double fadeStart_ = 0;
    float fadeDuration_ = 0;
};

}  // namespace wm
