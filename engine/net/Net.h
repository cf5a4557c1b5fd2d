#pragma once
// The network module's place in the frame and in the engine-wide reset.

namespace wm {

class Net {
public:
    static void Install();
    static void Reset();
};

}  // namespace wm
