#pragma once
// Particle systems as a whole: every active one is simulated once a frame, after Update,
// on scaled time (a time scale of 0 freezes them).

namespace wm {

class Particles {
public:
    // Plugs the particle systems into the frame (Runtime::Init).
    static void Install();
};

}  // namespace wm
