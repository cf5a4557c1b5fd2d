/*
 * Lets a script read the screen and work its controls, with each verb checking first that the
 * object exists, is visible and accepts input. Tap and drag feed real touches and run frames
 * through the driver, so they meet the same raycasts as a finger would; select, type, toggle,
 * slide and scroll set the component directly and run no frames. Failures are thrown as
 * ScriptError, which the driver turns into the answer. Control verbs report the state read back
 * from the component, not the value asked for.
 */
#include "app/UiVerbs.h"

#include <charconv>
#include <cmath>

#include "app/ScriptDriver.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCheck.h"
#include "engine/ui/UiQuery.h"

namespace wm {

namespace {

using Json = ScriptDriver::Json;

// The finger a script touches with; its gestures end before the verb answers.
constexpr int kFinger = 0;
// A scripted drag moves the finger this many pixels a frame, at most.
constexpr float kDragStep = 20;

std::string Quoted(GameObject* object) { return "'" + object->path() + "'"; }

// Returns an object or throws, so callers use the result without a null check.
GameObject* NeedObject(const std::string& path) {
    GameObject* object = World::FindByPath(path);
    if (!object) throw ScriptError("no object at '" + path + "'");
    return object;
}

// A wrong path and a missing component give different errors, since the object is looked up first.
template <class T>
T* NeedComponent(const std::string& path, const char* what) {
    GameObject* object = NeedObject(path);
    T* component = object->GetComponent<T>();
    if (!component) throw ScriptError(Quoted(object) + " has no " + what);
    return component;
}

// Visible, and when it is a control, enabled and interactable.
void NeedUsable(GameObject* object) {
    if (!UiQuery::IsVisible(object)) throw ScriptError(Quoted(object) + " is not visible");
    // An object without a Selectable passes on visibility alone, so a plain panel or label can be
    // tapped or dragged.
    auto* control = object->GetComponent<Selectable>();
    if (control && !(control->enabled() && control->IsInteractable()))
        throw ScriptError(Quoted(object) + " is not interactable");
}

// Where to touch the object, and what would take the touch there: it, or something in it.
struct Aim {
    glm::vec2 point;
    GameObject* hit;
};

// Expects an object that has passed NeedUsable: the tap point is dereferenced directly. The first
// raycast hit is the one that would receive the touch.
Aim NeedAim(GameObject* target) {
    const glm::vec2 point = *UiQuery::TapPoint(target);
    const auto hits = EventSystem::RaycastAll(point);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.get();
    if (!top) throw ScriptError(Quoted(target) + " takes no touches: nothing there is a raycast target");
    // A hit on a descendant is accepted, as when a button's label lies over its background.
    // Anything else on top means a finger could not reach the target.
    if (top != target && !top->transform()->IsChildOf(target->transform()))
        throw ScriptError(Quoted(target) + " is covered by " + Quoted(top));
    return {point, top};
}

// Serves only the error message in FindTapTarget. A button without a Text gives no value, which
// compares unequal to any label, even an empty one.
std::optional<std::string> LabelIncludingHidden(Button* b) {
    auto* text = b->gameObject()->GetComponentInChildren<Text>(true);
    if (!text) return std::nullopt;
    return text->plainText();
}

// A path, else the label of exactly one visible, interactable button.
GameObject* FindTapTarget(const std::string& pathOrLabel) {
    // A path wins over a label, so a button whose label happens to equal an object's path has to
    // be addressed by its own path.
    if (GameObject* object = World::FindByPath(pathOrLabel)) return object;
    std::vector<Button*> matching;
    for (Button* b : UiQuery::VisibleButtons())
        if (UiQuery::LabelOf(b->gameObject()) == pathOrLabel) matching.push_back(b);
    // Two or more matches are refused instead of taking the first, and the message lists their
    // paths so that the script can name one.
    if (matching.size() == 1) return matching.front()->gameObject();
    if (matching.size() > 1) {
        std::string paths;
        for (Button* b : matching) paths += (paths.empty() ? "" : ", ") + Quoted(b->gameObject());
        throw ScriptError(std::to_string(matching.size()) + " visible buttons are labelled '" + pathOrLabel +
                          "': " + paths);
    }
    // This second search only picks the clearer message; whatever it finds, the function throws.
    for (Button* b : World::FindObjectsOfType<Button>(true))
        if (LabelIncludingHidden(b) == pathOrLabel)
            throw ScriptError("the button labelled '" + pathOrLabel + "' (" + Quoted(b->gameObject()) +
                              ") is not visible and interactable");
    throw ScriptError("no object at '" + pathOrLabel + "' and no button labelled '" + pathOrLabel + "'");
}

void Texts(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "texts");
    // With no text on screen the answer still holds an empty array, so a reader need not test for
    // the field.
    Json texts = Json::array();
    for (const auto& shown : UiQuery::VisibleTexts())
        texts.push_back({{"path", shown.object->path()}, {"text", shown.text}});
    answer["texts"] = texts;
}

// A missing label becomes JSON null, which keeps it distinct from an empty one.
Json LabelJson(GameObject* object) {
    const auto label = UiQuery::LabelOf(object);
    return label ? Json(*label) : Json(nullptr);
}

void Buttons(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "buttons");
    Json buttons = Json::array();
    for (Button* b : UiQuery::VisibleButtons())
        buttons.push_back({{"path", b->gameObject()->path()}, {"label", LabelJson(b->gameObject())}});
    answer["buttons"] = buttons;
}

// Presses and releases at one point with a frame after each, then compares the event system's
// click record with the one from before, so a tap that was swallowed fails instead of passing
// silently.
void Tap(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 1, "tap PATH|\"LABEL\"");
    GameObject* target = FindTapTarget(line.arg(0));
    NeedUsable(target);
    const Aim aim = NeedAim(target);
    // The click goes to the handler found from the object actually hit, which need not be the
    // target: tapping a label can click the button around it.
    GameObject* receiver = EventSystem::ClickHandlerOf(aim.hit);
    if (receiver && receiver != target) NeedUsable(receiver);  // a label of a locked button
    // The key is kept in place of the pointer because the click may destroy the receiver, as a
    // popup's close button can. The answer's path and label are read before the frames run for the
    // same reason.
    const uint64_t receiverKey = receiver ? receiver->key() : 0;
    answer["path"] = target->path();
    answer["label"] = LabelJson(target);
    const long long clicks = EventSystem::clickCount();
    Input::FeedTouch(kFinger, TouchPhase::Began, aim.point);
    d.RunFrames(1);
    Input::FeedTouch(kFinger, TouchPhase::Ended, aim.point);
    d.RunFrames(1);
    // Both parts are needed: the count shows that a new click happened, the key that it went to
    // the expected receiver. An object with no click handler is touched without this check.
    if (receiverKey && (EventSystem::clickCount() == clicks || EventSystem::lastClickedKey() != receiverKey))
        throw ScriptError("the tap on '" + line.arg(0) + "' did not click it");
}

// The whole text must be one integer: "3" gives 3, while "", " 3", "3a" and a number too large for
// int give nothing. "-1" does parse, so the caller checks the range.
std::optional<int> AsIndex(const std::string& text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void Select(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 2, 2, "select PATH \"OPTION\"");
    auto* dropdown = NeedComponent<Dropdown>(line.arg(0), "Dropdown");
    NeedUsable(dropdown->gameObject());
    const std::string& wanted = line.arg(1);
    const int count = static_cast<int>(dropdown->options.size());
    int index = -1;
    // Option text is tried before the index, so with options "5" and "1" the word "1" picks the
    // option by its text, at index 1. Among options with equal text the first wins.
    for (int i = 0; i < count && index < 0; ++i)
        if (dropdown->options[i].text == wanted) index = i;
    // Indexes count from zero: with three options, "2" is the last and "3" is refused.
    if (auto n = AsIndex(wanted); index < 0 && n && *n >= 0 && *n < count) index = *n;
    if (index < 0) {
        std::string known;
        for (const auto& o : dropdown->options) known += (known.empty() ? "" : ", ") + ("'" + o.text + "'");
        throw ScriptError(Quoted(dropdown->gameObject()) + " has no option '" + wanted + "' (options: " +
                          (known.empty() ? "none" : known) + ")");
    }
    dropdown->SetValue(index);
    answer["path"] = dropdown->gameObject()->path();
    answer["value"] = dropdown->value();
    answer["option"] = dropdown->options[dropdown->value()].text;
}

void Type(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 2, 2, "type PATH \"TEXT\"");
    auto* field = NeedComponent<InputField>(line.arg(0), "InputField");
    NeedUsable(field->gameObject());
    // The new text is put in before the edit is ended, so the edit ends with the whole text in
    // place.
    field->SetText(line.arg(1));
    field->EndEdit();
    answer["path"] = field->gameObject()->path();
    answer["text"] = field->text();
}

void ToggleVerb(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 2, 2, "toggle PATH on|off");
    const std::string& state = line.arg(1);
    // Checked before the lookup, so a misspelt state is reported even when the path is wrong too.
    if (state != "on" && state != "off") throw ScriptError("the state must be on or off, not '" + state + "'");
    auto* toggle = NeedComponent<Toggle>(line.arg(0), "Toggle");
    NeedUsable(toggle->gameObject());
    toggle->SetIsOn(state == "on");
    answer["path"] = toggle->gameObject()->path();
    answer["isOn"] = toggle->isOn();
}

void Slide(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 2, 2, "slide PATH VALUE");
    const double value = ScriptDriver::Number(line.arg(1), "VALUE");
    auto* slider = NeedComponent<Slider>(line.arg(0), "Slider");
    NeedUsable(slider->gameObject());
    slider->SetValue(static_cast<float>(value));
    // Reading the value back shows the script any difference between what it asked for and what
    // the slider holds.
    answer["path"] = slider->gameObject()->path();
    answer["value"] = slider->value();
}

void Drag(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 3, 3, "drag PATH DX DY");
    const glm::vec2 delta(ScriptDriver::Number(line.arg(1), "DX"), ScriptDriver::Number(line.arg(2), "DY"));
    GameObject* target = NeedObject(line.arg(0));
    NeedUsable(target);
    const glm::vec2 start = NeedAim(target).point;
    // A drag of (30, 40) is 50 pixels long, and 50 / 20 rounds up to 3 moves of about 17 pixels. A
    // zero drag still gets one move.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(delta) / kDragStep)));
    // Taken before any frame runs, since the drag itself may remove the object.
    answer["path"] = target->path();
    Input::FeedTouch(kFinger, TouchPhase::Began, start);
    d.RunFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start, not added to the last one, so rounding does not
        // build up and the final move lands on the full distance.
        Input::FeedTouch(kFinger, TouchPhase::Moved, start + delta * (static_cast<float>(i) / steps));
        d.RunFrames(1);
    }
    Input::FeedTouch(kFinger, TouchPhase::Ended, start + delta);
    d.RunFrames(1);
    // One frame for the press and one for the release besides the moves: 5 for the drag of 3
    // moves.
    answer["frames"] = steps + 2;
}

float Fraction(const std::string& text, const char* what) {
    const double value = ScriptDriver::Number(text, what);
    // NaN would slip through both comparisons, but Number has already refused it.
    if (value < 0 || value > 1) throw ScriptError(std::string(what) + " must be between 0 and 1");
    return static_cast<float>(value);
}

void Scroll(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 3, 3, "scroll PATH NX NY");
    const glm::vec2 wanted(Fraction(line.arg(1), "NX"), Fraction(line.arg(2), "NY"));
    auto* view = NeedComponent<ScrollRect>(line.arg(0), "ScrollRect");
    NeedUsable(view->gameObject());
    if (!view->content) throw ScriptError(Quoted(view->gameObject()) + " has no content to scroll");
    // Movement is stopped first so that leftover scrolling does not carry the view away from the
    // position set next.
    view->StopMovement();
    view->SetNormalizedPosition(wanted);
    const glm::vec2 now = view->normalizedPosition();
    answer["path"] = view->gameObject()->path();
    answer["normalizedPosition"] = {now.x, now.y};
}

void WaitText(ScriptDriver& d, const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 1, 2, "wait-text \"SUBSTRING\" [TIMEOUT]");
    // Counted in unscaled game time by RunUntil. A timeout of 0 tests the current screen once and
    // runs no frame.
    const double timeout = line.argCount() == 2 ? ScriptDriver::Number(line.arg(1), "TIMEOUT") : 30.0;
    const std::string& wanted = line.arg(0);
    std::optional<UiQuery::ShownText> found;
    auto shown = [&] {
        for (auto& t : UiQuery::VisibleTexts())
            if (t.text.find(wanted) != std::string::npos) {
                // The match is copied out because the list it comes from is gone once the test
                // returns, while the answer is filled in after the wait.
                found = t;
                return true;
            }
        return false;
    };
    if (!d.RunUntil(shown, timeout))
        throw ScriptError("no visible text contains '" + wanted + "' after " + Json(timeout).dump() + " s");
    answer["path"] = found->object->path();
    answer["text"] = found->text;
}

void UiCheckVerb(const ScriptLine& line, Json& answer) {
    ScriptDriver::NeedArgs(line, 0, 0, "ui-check");
    Json problems = Json::array();
    // Problems found do not fail the command: the answer stays ok, and the script's reader has to
    // look at the list.
    for (const UiProblem& p : UiCheck::Run()) problems.push_back({{"path", p.path}, {"rule", p.rule}, {"detail", p.detail}});
    answer["problems"] = problems;
}

}  // namespace

// Verbs that run frames are wrapped to pass the driver along. They hold it by reference, so the
// driver must stay where it is: a copy of it would still run frames on the first one.
void UiVerbs::Register(ScriptDriver& d) {
    d.Add("texts", Texts);
    d.Add("buttons", Buttons);
    d.Add("tap", [&d](const ScriptLine& l, Json& a) { Tap(d, l, a); });
    d.Add("select", Select);
    d.Add("type", Type);
    d.Add("toggle", ToggleVerb);
    d.Add("slide", Slide);
    d.Add("drag", [&d](const ScriptLine& l, Json& a) { Drag(d, l, a); });
    d.Add("scroll", Scroll);
    d.Add("wait-text", [&d](const ScriptLine& l, Json& a) { WaitText(d, l, a); });
    d.Add("ui-check", UiCheckVerb);
}

}  // namespace wm
