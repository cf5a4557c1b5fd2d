#include "lowmem/StoreManagerLED.h"

#include "core/SetShown.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(StoreManagerLED)

void StoreManagerLED::visit(wm::FieldVisitor& v) {
    v.field("screan_fade", screan_fade);
    v.field("screan_fade2", screan_fade2);
    v.field("loadingCanvas", loadingCanvas);
    v.field("loadingPanel2", loadingPanel2);
}

void StoreManagerLED::ShowFading(std::function<void()> onFadeMiddle) {
    onFadeM_ = std::move(onFadeMiddle);
    SetShown(screan_fade, true);
}

void StoreManagerLED::OnFadingMiddle() {
    SetShown(screan_fade2, false);
    SetShown(loadingCanvas, false);
    SetShown(loadingPanel2, false);
    if (onFadeM_) onFadeM_();
}

void StoreManagerLED::OnFadingEnd() { SetShown(screan_fade, false); }
