#pragma once
// The low-memory game manager, as far as the fade overlays go: the animation relay hands it
// the fades' ends when the full game manager is absent.

#include <functional>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace wm {
class GameObject;
}  // namespace wm

class StoreManagerLED : public Singleton<StoreManagerLED> {
    WM_COMPONENT(StoreManagerLED, Singleton<StoreManagerLED>)
public:
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::GameObject> screan_fade, screan_fade2, loadingCanvas, loadingPanel2;

    // Shows the fade overlay; `onFadeMiddle` runs at its middle.
    void ShowFading(std::function<void()> onFadeMiddle);
    // The second overlay and the loading screens off, then the last fade's middle action.
    void OnFadingMiddle();
    void OnFadingEnd();

private:
    std::function<void()> onFadeM_;
};
