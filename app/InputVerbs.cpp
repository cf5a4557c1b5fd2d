/*
 * Lets a script drive the input devices. Register binds each verb to a handler that checks its
 * arguments, feeds Input and, except for back, echoes what was fed into the answer. Bad arguments
 * throw before anything is fed, so a refused line changes no input.
 */
#include "app/InputVerbs.h"

#include "app/ScriptDriver.h"
#include "engine/input/Input.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// Both ends are allowed, so -1 and 1 pass and 1.01 throws; what names the axis in the message.
float Axis(const std::string& text, const char* what) {
    const double value = ScriptDriver::Number(text, what);
    if (value < -1 || value > 1) throw ScriptError(std::string(what) + " must be between -1 and 1");
    return static_cast<float>(value);
}

void PressOrRelease(const ScriptLine& line, Json& answer, bool down) {
    ScriptDriver::NeedArgs(line, 1, 1, down ? "press NAME" : "release NAME");
    if (line.arg(0).empty()) throw ScriptError("a button needs a name");
    Input::FeedButton(line.arg(0), down);
    answer["button"] = line.arg(0);
}

void Joystick(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 2, 2, "joystick X Y");
    const glm::vec2 axes(Axis(line.arg(0), "X"), Axis(line.arg(1), "Y"));
    Input::FeedJoystick(axes);
    answer["x"] = axes.x;
    answer["y"] = axes.y;
}

// Unlike joystick axes, look deltas have no range check here.
void Look(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 2, 2, "look DX DY");
    const glm::vec2 delta(ScriptDriver::Number(line.arg(0), "DX"), ScriptDriver::Number(line.arg(1), "DY"));
    Input::FeedLook(delta);
    answer["dx"] = delta.x;
    answer["dy"] = delta.y;
}

void Back(const ScriptLine& line, Json&) {
    ScriptDriver::NeedArgs(line, 0, 0, "back");
    // Down and up are fed with no frame between them, so a script needs no second verb to let go.
    Input::FeedKey(KeyCode::Escape, true);
    Input::FeedKey(KeyCode::Escape, false);
}

}  // namespace

void InputVerbs::Register(ScriptDriver& d) {
    d.Add("press", [](const ScriptLine& l, Json& a) { PressOrRelease(l, a, true); });
    d.Add("release", [](const ScriptLine& l, Json& a) { PressOrRelease(l, a, false); });
    d.Add("joystick", Joystick);
    d.Add("look", Look);
    d.Add("back", Back);
}

}  // namespace wm
