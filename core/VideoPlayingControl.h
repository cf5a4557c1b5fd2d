#pragma once
// The cut-scene's video control, as far as the house calls it today: the video ends as
// soon as it starts, so its completion runs at once.

#include <functional>

#include "engine/core/MonoBehaviour.h"

class VideoPlayingControl : public wm::MonoBehaviour {
    WM_COMPONENT(VideoPlayingControl, wm::MonoBehaviour)
public:
    // Runs `action` once, when the video has ended or been skipped.
    void StartVideo(std::function<void()> action);
};
