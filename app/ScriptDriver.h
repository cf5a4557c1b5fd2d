#pragma once
// Runs a script one command a line; every command answers with exactly one JSON line,
// {"cmd":…,"ok":true,…} or {"cmd":…,"ok":false,"error":…}. The verbs are a public
// interface: add to them, never change what one means.

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "app/ScriptLine.h"

namespace wm {

// A command that cannot be carried out; its message becomes the answer's "error".
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptDriver {
public:
    using Json = nlohmann::ordered_json;
    // Fills `answer` with the command's data; throws ScriptError to fail.
    using Verb = std::function<void(const ScriptLine& line, Json& answer)>;

    explicit ScriptDriver(float frameSeconds);

    void Add(const std::string& name, Verb verb);
    // Called after every frame the driver runs: the window draws and shows it there.
    void SetAfterFrame(std::function<void()> afterFrame) { afterFrame_ = std::move(afterFrame); }
    // Runs until the script ends or says quit (exit 0) or a command fails (exit 1).
    int Run(std::istream& in, std::ostream& out);
    // One command, for tests; returns its answer.
    Json Execute(const std::string& line);

    // Frame stepping shared by the verbs.
    void RunFrames(long long count);
    void RunSeconds(double seconds);
    // Runs frames until `done` is true; false after `timeout` seconds of unscaled time.
    bool RunUntil(const std::function<bool()>& done, double timeout);
    float frameSeconds() const { return frameSeconds_; }
    bool quitRequested() const { return quit_; }
    void RequestQuit() { quit_ = true; }

    // Helpers for verbs.
    static void NeedArgs(const ScriptLine& line, size_t min, size_t max, const char* usage);
    static double Number(const std::string& text, const char* what);

private:
    void Step();

    std::map<std::string, Verb> verbs_;
    std::function<void()> afterFrame_;
    float frameSeconds_;
    bool quit_ = false;
};

}  // namespace wm
