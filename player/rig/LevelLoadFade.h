#pragma once
// The rig's fader: fades a full-screen image from opaque black to clear.

#include "engine/core/MonoBehaviour.h"

namespace wm {
class GameObject;
}

class LevelLoadFade : public wm::MonoBehaviour {
    WM_COMPONENT(LevelLoadFade, wm::MonoBehaviour)
public:
    // Shows `imageObj` black at once and fades it out over `seconds`, then hides it.
    void FadeIn(wm::GameObject* imageObj, float seconds);

private:
    wm::Coroutine Fade(wm::GameObject* imageObj, float seconds);
};
