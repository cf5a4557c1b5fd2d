/*
 * Plays at random for a set time, to exercise the game as an unpredictable player would. Play
 * repeats a weighted random action and a short pause until the time is up, then puts the joystick
 * and network back and lets Report write the tallies. Time passes only through Frames, which runs
 * the driver frame by frame and books the time to scenes. All choices draw on one seeded
 * generator, so adding, removing or reordering a draw changes the rest of a run for a given seed.
 */
#include "app/MonkeyVerbs.h"

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "app/ScriptDriver.h"
#include "engine/input/Input.h"
#include "engine/net/Reachability.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiQuery.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// A finger of its own, so that a scripted tap never shares one with the monkey.
constexpr int kFinger = 7;

// One run of random play; every action leaves no finger down and no app paused.
class Monkey {
public:
    // The network state is noted before any flip so that Play can restore it.
    Monkey(ScriptDriver& driver, uint64_t seed) : d_(driver), rng_(seed), startedOnline_(Reachability::deviceOnline()) {}

    void Play(double seconds) {
        const double end = Time::unscaledTimeExact() + seconds;
        const long long clicks = EventSystem::clickCount();
        // The small slack absorbs rounding in summed frame times: ten steps of 0.1 add up to just
        // under 1, which would otherwise allow one more action. The clock is read only between
        // actions, so a run can last somewhat longer than asked.
        while (Time::unscaledTimeExact() + 1e-9 < end && !d_.quitRequested()) {
            Act();
            Frames(Int(0, 12));  // the player's hesitation between two actions
        }
        Input::FeedJoystick({0, 0});
        Reachability::SetDeviceOnline(startedOnline_);
        // One more frame with the joystick centred and the network restored, before the clicks are
        // counted.
        Frames(1);
        // clickCount is a running total, so the run's share is the difference.
        clicks_ = EventSystem::clickCount() - clicks;
    }

    void Report(Json& answer) const {
        answer["touches"] = touches_;
        answer["button-taps"] = buttonTaps_;
        answer["clicks"] = clicks_;
        answer["joystick"] = joystick_;
        answer["looks"] = looks_;
        answer["backs"] = backs_;
        answer["pauses"] = pauses_;
        answer["network-flips"] = flips_;
        answer["frames"] = frames_;
        Json scenes = Json::object();
        for (const auto& [name, seconds] : sceneSeconds_) scenes[name] = seconds;
        answer["scenes"] = scenes;
    }

private:
    void Act() {
        // Weights: taps on buttons most, as a player pokes at what the screen offers.
        static constexpr int kWeights[] = {20, 30, 15, 15, 6, 4, 4};
        // The weights are relative and add up to 94, so a button tap comes up 30 times in 94,
        // about a third. Their order must match the cases below.
        std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
        switch (pick(rng_)) {
            case 0: Touch(); break;
            case 1: TapButton(); break;
            case 2: Joystick(); break;
            case 3: Look(); break;
            case 4: Back(); break;
            case 5: Pause(); break;
            default: FlipNetwork(); break;
        }
    }

    // Down somewhere on the screen, a few moves, up.
    void Touch() {
        ++touches_;
        glm::vec2 at = Point();
        Input::FeedTouch(kFinger, TouchPhase::Began, at);
        Frames(1);
        // Int excludes its upper end, so there are 0 to 5 moves, each given a frame of its own.
        for (int i = Int(0, 6); i > 0; --i) {
            at += glm::vec2(Real(-80, 80), Real(-80, 80));
            Input::FeedTouch(kFinger, TouchPhase::Moved, at);
            Frames(1);
        }
        Input::FeedTouch(kFinger, TouchPhase::Ended, at);
        Frames(1);
    }

    // Falls back to a random touch when no button shows or the chosen one has no point to tap;
    // that is tallied as a touch, not as a button tap.
    void TapButton() {
        const auto buttons = UiQuery::VisibleButtons();
        if (buttons.empty()) return Touch();
        Button* button = buttons[static_cast<size_t>(Int(0, static_cast<int>(buttons.size())))];
        const auto point = UiQuery::TapPoint(button->gameObject());
        if (!point) return Touch();
        ++buttonTaps_;
        Input::FeedTouch(kFinger, TouchPhase::Began, *point);
        Frames(1);
        // Lifts at the point saved before the press; the button itself is not used again, since
        // the frame between may have destroyed it.
        Input::FeedTouch(kFinger, TouchPhase::Ended, *point);
        Frames(1);
    }

    void Joystick() {
        ++joystick_;
        // One time in four the stick is centred. Otherwise the new axes hold through the following
        // actions until the next joystick action or the end of the run.
        const bool letGo = Int(0, 4) == 0;
        Input::FeedJoystick(letGo ? glm::vec2(0) : glm::vec2(Real(-1, 1), Real(-1, 1)));
    }

    void Look() {
        ++looks_;
        // One to nine look deltas, one a frame.
        for (int i = Int(1, 10); i > 0; --i) {
            Input::FeedLook({Real(-40, 40), Real(-25, 25)});
            Frames(1);
        }
    }

    void Back() {
        ++backs_;
        Input::FeedKey(KeyCode::Escape, true);
        Input::FeedKey(KeyCode::Escape, false);
    }

    // To the background for a moment, then back, as a player glancing at a message.
    void Pause() {
        ++pauses_;
        Runtime::ApplicationPause(true);
        Frames(Int(1, 4));
        // Reached even when a quit request cuts the frames short, so the app isn't left paused.
        Runtime::ApplicationPause(false);
    }

    void FlipNetwork() {
        ++flips_;
        Reachability::SetDeviceOnline(!Reachability::deviceOnline());
    }

    glm::vec2 Point() {
        return {Real(0, static_cast<float>(Screen::width())), Real(0, static_cast<float>(Screen::height()))};
    }
    // The library's range includes both ends, hence the minus one: Int(0, 4) gives 0 to 3. The
    // range must not be empty, which is why TapButton checks for no buttons first.
    int Int(int from, int toExclusive) { return std::uniform_int_distribution<int>(from, toExclusive - 1)(rng_); }
    float Real(float from, float to) { return std::uniform_real_distribution<float>(from, to)(rng_); }
    // Frame by frame, so that the time is booked to the scene it was spent in.
    void Frames(int n) {
        for (int i = 0; i < n && !d_.quitRequested(); ++i) {
            // Read before the frame runs, so a frame that changes scene is booked to the scene it
            // began in. Time without a valid scene goes under an empty name.
            const Scene scene = SceneManager::GetActiveScene();
            const std::string name = scene.IsValid() ? scene.name() : "";
            const double before = Time::unscaledTimeExact();
            d_.RunFrames(1);
            sceneSeconds_[name] += Time::unscaledTimeExact() - before;
        }
        frames_ += n;
    }

    ScriptDriver& d_;
    std::mt19937_64 rng_;
    bool startedOnline_;
    long long touches_ = 0, buttonTaps_ = 0, clicks_ = 0, joystick_ = 0, looks_ = 0, backs_ = 0, pauses_ = 0,
              flips_ = 0, frames_ = 0;
    std::map<std::string, double> sceneSeconds_;
};

// Without a SEED the seed is 1, so plain runs share the same random sequence.
uint64_t Seed(const ScriptLine& line) {
    if (line.argCount() < 2) return 1;
    const double n = ScriptDriver::Number(line.arg(1), "SEED");
    // The upper limit is 2 to the power 53, up to which a double holds every whole number exactly;
    // 1.5 fails the floor test.
    if (n < 0 || n > 9007199254740992.0 || n != std::floor(n)) throw ScriptError("SEED must be a whole number");
    return static_cast<uint64_t>(n);
}

void MonkeyVerb(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 2, "monkey SECONDS [SEED]");
    const double seconds = ScriptDriver::Number(line.arg(0), "SECONDS");
    if (seconds < 0) throw ScriptError("SECONDS must not be negative");
    const uint64_t seed = Seed(line);
    const double start = Time::unscaledTimeExact();
    // A new Monkey for each call, so tallies and random numbers start afresh.
    Monkey monkey(d, seed);
    monkey.Play(seconds);
    answer["seed"] = seed;
    // The time actually played, which can differ from the SECONDS asked for.
    answer["seconds"] = Time::unscaledTimeExact() - start;
    monkey.Report(answer);
}

}  // namespace

void MonkeyVerbs::Register(ScriptDriver& d) {
    d.Add("monkey", [&d](const ScriptLine& l, Json& a) { MonkeyVerb(d, l, a); });
}

}  // namespace wm
