/*
 * Fades an overlay image to opaque, calls middle, fades it back to clear and calls end, each fade
 * lasting kHalf. The second fade is started by the completion of the first.
 */
#include "core/ScreenFade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace {
void SetAlpha(wm::Image* image, float alpha) {
    wm::Color c = image->color;
    c.a = alpha;
    image->color = c;
}
}  // namespace

void ScreenFade::Run(wm::Component* owner, wm::GameObject* overlay, std::function<void()> middle,
                     std::function<void()> end) {
    if (!overlay) return;
    overlay->SetActive(true);
    wm::Image* image = overlay->GetComponent<wm::Image>();
    if (!image) {
        middle();
        end();
        return;
    }
    SetAlpha(image, 0);
    // The fades outlast this call, so the owner and image are held as Refs that are tested before
    // use.
    wm::Ref<wm::Component> self(owner);
    wm::Ref<wm::Image> fade(image);
    auto alpha = [fade] { return fade ? fade->color.a : 0.0f; };
    auto setAlpha = [fade](float a) {
        if (fade) SetAlpha(fade.get(), a);
    };
    wm::Tweens::To<float>(image, alpha, setAlpha, 1.0f, kHalf)
        ->SetEase(wm::Ease::Linear)
        ->OnComplete([self, fade, alpha, setAlpha, middle = std::move(middle), end = std::move(end)] {
            if (!self) return;
            middle();
            // The image may be gone once middle has run; then there is no second fade and end is
            // not called.
            if (!fade) return;
            wm::Tweens::To<float>(fade.get(), alpha, setAlpha, 0.0f, kHalf)
                ->SetEase(wm::Ease::Linear)
                ->OnComplete([self, end] {
                    if (self) end();
                });
        });
}
