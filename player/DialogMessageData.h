#pragma once
// What one step of a chat's line cursor gives: the text to write and the pause after it.

#include <string>

struct DialogMessageData {
    std::string Talking;
    float Delay = 0;
};
