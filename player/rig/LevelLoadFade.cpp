/*
 * Runs the fade as a coroutine that sets the image's alpha once a frame and deactivates the object
 * when it is clear.
 */
#include "player/rig/LevelLoadFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

WM_REGISTER_COMPONENT(LevelLoadFade)

void LevelLoadFade::FadeIn(wm::GameObject* imageObj, float seconds) {
    // Fade uses the image component unchecked, so its presence is settled here.
    if (!imageObj || !imageObj->GetComponent<wm::Image>()) return;
    StartCoroutine(Fade(imageObj, seconds));
}

wm::Coroutine LevelLoadFade::Fade(wm::GameObject* imageObj, float seconds) {
    // The object may be destroyed between frames; the reference then turns false and ends the
    // loop.
    wm::Ref<wm::GameObject> target(imageObj);
    imageObj->SetActive(true);
    float elapsed = 0;
    while (target) {
        // Over 2 seconds, 0.5 elapsed gives alpha 0.75; a zero or negative duration clears at
        // once.
        const float alpha = seconds > 0 ? std::max(0.0f, 1 - elapsed / seconds) : 0;
        target->GetComponent<wm::Image>()->color = {0, 0, 0, alpha};
        if (alpha <= 0) break;
        co_await wm::NextFrame{};
        elapsed += wm::Time::deltaTime();
    }
    if (target) target->SetActive(false);
}
