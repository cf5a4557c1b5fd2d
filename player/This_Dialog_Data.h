#pragma once
// One step of a two-party dialog: the line, its pause, whether the caller moves on by
// itself after it, and the line's own skip flag.

#include <string>

struct This_Dialog_Data {
    std::string Talking;
    float Delay = 0;
    bool SkipNext = false;
    bool SkipCurrent = false;
};
