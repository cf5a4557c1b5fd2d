/*
 * Turns lines of text into calls of registered verbs and their results into JSON lines, until a
 * command fails, the input ends or quit is set. Verbs that need game time call back into the
 * driver; its frame loops share one step, so the after-frame hook runs after each of those frames.
 * A verb must be added before a line that uses it is executed.
 */
#include "app/ScriptDriver.h"

#include <cmath>

#include "engine/core/ObjectSerializer.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"

namespace wm {

ScriptDriver::ScriptDriver(float frameSeconds) : frameSeconds_(frameSeconds) {}

// Adding a name a second time replaces the earlier verb.
void ScriptDriver::Add(const std::string& name, Verb verb) { verbs_[name] = std::move(verb); }

ScriptDriver::Json ScriptDriver::Execute(const std::string& text) {
    std::string error;
    auto line = ScriptLine::Parse(text, error);
    if (!line) {
        // Null marks a blank or comment line, which Run skips without printing anything.
        if (error.empty()) return nullptr;
        return Json{{"cmd", ""}, {"ok", false}, {"error", error}};
    }
    Json answer = {{"cmd", line->verb()}, {"ok", true}};
    auto it = verbs_.find(line->verb());
    try {
        if (it == verbs_.end()) throw ScriptError("unknown command '" + line->verb() + "'");
        it->second(*line, answer);
    } catch (const ScriptError& e) {
        // The answer is rebuilt, so fields the verb filled in before it threw are dropped.
        answer = {{"cmd", line->verb()}, {"ok", false}, {"error", e.what()}};
    } catch (const SceneFileError& e) {
        answer = {{"cmd", line->verb()}, {"ok", false}, {"error", e.what()}};
    }
    return answer;
}

int ScriptDriver::Run(std::istream& in, std::ostream& out) {
    std::string text;
    for (bool first = true; !quit_ && std::getline(in, text); first = false) {
        // Editors that save UTF-8 may begin the file with a byte-order mark.
        if (first && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        Json answer = Execute(text);
        if (answer.is_null()) continue;
        // Invalid UTF-8 is replaced, where the default would throw; the flush lets a reader on a
        // pipe see this answer before the next command runs.
        out << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
        if (!answer["ok"].get<bool>()) return 1;
    }
    return 0;
}

void ScriptDriver::Step() {
    Runtime::Frame(frameSeconds_);
    if (afterFrame_) afterFrame_();
}

void ScriptDriver::RunFrames(long long count) {
    for (long long i = 0; i < count && !quit_; ++i) Step();
}

void ScriptDriver::RunSeconds(double seconds) {
    const double end = Time::unscaledTimeExact() + seconds;
    while (Time::unscaledTimeExact() + 1e-9 < end && !quit_) Step();
}

bool ScriptDriver::RunUntil(const std::function<bool()>& done, double timeout) {
    const double end = Time::unscaledTimeExact() + timeout;
    // The condition is tested before the clock, so one that already holds succeeds without a
    // frame, even with a zero timeout.
    while (!done()) {
        if (Time::unscaledTimeExact() + 1e-9 >= end || quit_) return false;
        Step();
    }
    return true;
}

void ScriptDriver::NeedArgs(const ScriptLine& line, size_t min, size_t max, const char* usage) {
    if (line.argCount() < min || line.argCount() > max) throw ScriptError(std::string("usage: ") + usage);
}

double ScriptDriver::Number(const std::string& text, const char* what) {
    try {
        size_t used = 0;
        const double value = std::stod(text, &used);
        // stod stops at the first character it cannot use: "12px" uses 2 of 4 characters and is
        // refused. It does accept "nan" and "inf", hence the finite test.
        if (used != text.size() || !std::isfinite(value)) throw std::invalid_argument(text);
        return value;
    } catch (const std::exception&) {
        throw ScriptError(std::string(what) + " must be a number, not '" + text + "'");
    }
}

}  // namespace wm
