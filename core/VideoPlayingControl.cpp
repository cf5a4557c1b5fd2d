#include "core/VideoPlayingControl.h"

WM_REGISTER_COMPONENT(VideoPlayingControl)

void VideoPlayingControl::StartVideo(std::function<void()> action) {
    if (action) action();
}
