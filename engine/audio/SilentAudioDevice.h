#pragma once
// The headless output: plays nothing and keeps the last frame's voices so that tests and
// scripts can see what would be heard.

#include "engine/audio/AudioDevice.h"

namespace wm {

class SilentAudioDevice final : public AudioDevice {
public:
    const char* name() const override { return "silent"; }
    void Submit(const std::vector<Voice>& voices) override { voices_ = voices; }
    const std::vector<Voice>& voices() const { return voices_; }

private:
    std::vector<Voice> voices_;
};

}  // namespace wm
