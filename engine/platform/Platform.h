#pragma once
// The platform module's place in the frame and in the engine-wide reset.

namespace wm {

class Platform {
public:
    static void Install();
    static void Reset();
    // Writes now what the module keeps for the end of the frame (the notification schedule).
    static void Flush();
};

}  // namespace wm
