#pragma once
// The running tweens: advanced once a frame in the Tweens phase, each on its own clock
// (scaled or real time), and found again by id or by target to kill, pause or play.

#include <string_view>

#include "engine/tween/Tween.h"

namespace wm {

class Object;

class TweenManager {
public:
    // Starts a tween: it is advanced from the next Tweens phase on.
    static TweenHandle Add(TweenHandle tween);
    // The Tweens phase of the frame.
    static void Update();

    // Group operations return how many tweens they touched. A game object as target also
    // stands for the tweens of its components (its transform's moves, its images' fades).
    static int Kill(std::string_view id, bool complete = false);
    static int KillTarget(const Object* target, bool complete = false);
    static int Pause(std::string_view id);
    static int PauseTarget(const Object* target);
    static int Play(std::string_view id);
    static int PlayTarget(const Object* target);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const Object* target);
    static void KillAll(bool complete = false);
    static size_t Count();  // tweens running or paused, sequences' inner tweens not counted

    static void Reset();
};

}  // namespace wm
