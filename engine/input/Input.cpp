/*
 * Turns raw input events into a steady per-frame state that the getters read. Touches, mouse
 * buttons, keys and named buttons are queued by the Feed methods, and BeginFrame replays the queue
 * after clearing the previous frame's edges and deltas. An event that would hide an earlier change
 * of the same control is carried over to a later frame. Mouse position and joystick axes skip the
 * queue and are stored when fed, while look deltas gather until the next BeginFrame. All of it
 * lives in one shared State, and Install must run for the frame loop to drive it.
 */
#include "engine/input/Input.h"

#include "engine/input/DragTranslate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/FrameHooks.h"

namespace wm {

namespace {

// `held` lasts across frames, while `down` and `up` are true only in the frame of the change,
// because BeginFrame clears them.
struct Edge {
    bool held = false, down = false, up = false;
};

enum class Kind { Touch, MouseButton, Key, Button };

struct Fed {
    explicit Fed(Kind k) : kind(k) {}
    Kind kind;
    int id = 0;         // finger, mouse button or key
    std::string name;   // named button
    bool down = false;  // edges
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{0};
};

using ControlId = std::tuple<Kind, int, std::string>;

struct State {
    std::vector<Touch> touches;
    glm::vec2 mouse{0};
    std::array<Edge, 3> mouseButtons;
    std::array<Edge, static_cast<size_t>(KeyCode::Count)> keys;
    // The transparent comparator lets FindButton search by string_view without building a string.
    std::map<std::string, Edge, std::less<>> buttons;
    glm::vec2 joystick{0};
    bool lockHorizontal = false;
    glm::vec2 look{0}, pendingLook{0};
    std::vector<Fed> queue;
};

State& S() {
    static State state;
    return state;
}

// The pointer goes into the touches vector, so adding or erasing a touch invalidates it.
Touch* FindTouch(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Changed uses up the control's change for this frame, Nothing drops the event and leaves the
// control free, and Wait keeps the event for the next frame.
enum class Outcome { Changed, Nothing, Wait };

// A begin for a finger already down moves it; a move or an end for a finger that is not
// down does nothing.
Outcome ApplyTouch(const Fed& e, bool changedThisFrame) {
    Touch* t = FindTouch(e.id);
    if (e.phase == TouchPhase::Began && !t) {
        S().touches.push_back({e.id, e.position, glm::vec2(0), TouchPhase::Began});
        return Outcome::Changed;
    }
    if (!t) return Outcome::Nothing;
    const bool move = e.phase == TouchPhase::Began || e.phase == TouchPhase::Moved;
    // A new begin for a finger that ended this frame also takes this branch and waits; by the next
    // frame the ended touch is erased, so the begin starts a fresh one.
    if (move) {
        // Moves within one frame add up; a move after a begin or an end waits.
        if (changedThisFrame && t->phase != TouchPhase::Moved) return Outcome::Wait;
        if (e.position == t->position) return Outcome::Nothing;
        // Moves from (0, 0) to (3, 0) and then (5, 0) in one frame leave a delta of (5, 0), not
        // just the last step.
        t->deltaPosition += e.position - t->position;
        t->position = e.position;
        t->phase = TouchPhase::Moved;
        return Outcome::Changed;
    }
    // An end waits behind a begin or move of the same frame, otherwise it would overwrite that
    // phase before game code could see it.
    if (changedThisFrame) return Outcome::Wait;
    t->deltaPosition = e.position - t->position;
    t->position = e.position;
    t->phase = e.phase == TouchPhase::Canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    return Outcome::Changed;
}

Outcome ApplyEdge(Edge& edge, bool down, bool changedThisFrame) {
    if (edge.held == down) return Outcome::Nothing;  // a repeat
    if (changedThisFrame) return Outcome::Wait;
    edge.held = down;
    (down ? edge.down : edge.up) = true;
    return Outcome::Changed;
}

Outcome Apply(const Fed& e, bool changedThisFrame) {
    switch (e.kind) {
        case Kind::Touch: return ApplyTouch(e, changedThisFrame);
        // The id indexes the array unchecked here and for keys; FeedMouseButton and FeedKey reject
        // values out of range before queueing.
        case Kind::MouseButton: return ApplyEdge(S().mouseButtons[e.id], e.down, changedThisFrame);
        case Kind::Key: return ApplyEdge(S().keys[e.id], e.down, changedThisFrame);
        // The first event for a name creates its entry, so button names need no registration.
        case Kind::Button: return ApplyEdge(S().buttons[e.name], e.down, changedThisFrame);
    }
    return Outcome::Nothing;
}

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Uses find rather than operator[], so asking about an unknown name does not add it to the map.
const Edge* FindButton(std::string_view name) {
    auto it = S().buttons.find(name);
    return it == S().buttons.end() ? nullptr : &it->second;
}

const Edge* FindKey(KeyCode key) {
    // A negative value becomes a huge size_t, so the single bound check below rejects it too.
    const auto i = static_cast<size_t>(key);
    return i < S().keys.size() ? &S().keys[i] : nullptr;
}

const Edge* FindMouse(int button) {
    return button >= 0 && button < 3 ? &S().mouseButtons[button] : nullptr;
}

void ClearEdges(Edge& e) { e.down = e.up = false; }

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
const std::vector<Touch>& Input::touches() { return S().touches; }

const Touch& Input::GetTouch(int index) {
    // A static default Touch keeps the returned reference valid when there is no touch at that
    // index.
    static const Touch none;
    if (index < 0 || index >= touchCount()) return none;
    return S().touches[index];
}

glm::vec2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int b) { return FindMouse(b) && FindMouse(b)->held; }
bool Input::GetMouseButtonDown(int b) { return FindMouse(b) && FindMouse(b)->down; }
bool Input::GetMouseButtonUp(int b) { return FindMouse(b) && FindMouse(b)->up; }

bool Input::GetKey(KeyCode k) { return FindKey(k) && FindKey(k)->held; }
bool Input::GetKeyDown(KeyCode k) { return FindKey(k) && FindKey(k)->down; }
bool Input::GetKeyUp(KeyCode k) { return FindKey(k) && FindKey(k)->up; }

bool Input::GetButton(std::string_view n) { return FindButton(n) && FindButton(n)->held; }
bool Input::GetButtonDown(std::string_view n) { return FindButton(n) && FindButton(n)->down; }
bool Input::GetButtonUp(std::string_view n) { return FindButton(n) && FindButton(n)->up; }

float Input::GetAxis(std::string_view name) {
    if (name == "Horizontal") return joystick().x;
    if (name == "Vertical") return joystick().y;
    if (name == "Mouse X") return S().look.x;
    if (name == "Mouse Y") return S().look.y;
    return 0;
}

// The lock masks x only on reading; the stored axis is kept, so unlocking brings back the stick's
// current x without a new feed.
glm::vec2 Input::joystick() { return {S().lockHorizontal ? 0.0f : S().joystick.x, S().joystick.y}; }
bool Input::joystickHorizontalLocked() { return S().lockHorizontal; }
void Input::SetJoystickHorizontalLocked(bool locked) { S().lockHorizontal = locked; }
glm::vec2 Input::lookDelta() { return S().look; }

void Input::FeedTouch(int fingerId, TouchPhase phase, glm::vec2 position) {
    if (phase == TouchPhase::Stationary || !Finite(position)) return;  // standing still is no event
    Fed e{Kind::Touch};
    e.id = fingerId;
    e.phase = phase;
    e.position = position;
    S().queue.push_back(std::move(e));
}

void Input::FeedMousePosition(glm::vec2 position) {
    if (Finite(position)) S().mouse = position;
}

void Input::FeedMouseButton(int button, bool down) {
    if (!FindMouse(button)) return;
    Fed e{Kind::MouseButton};
    e.id = button;
    e.down = down;
    S().queue.push_back(std::move(e));
}

void Input::FeedKey(KeyCode key, bool down) {
    if (!FindKey(key) || key == KeyCode::None) return;
    Fed e{Kind::Key};
    e.id = static_cast<int>(key);
    e.down = down;
    S().queue.push_back(std::move(e));
}

void Input::FeedButton(std::string_view name, bool down) {
    Fed e{Kind::Button};
    e.name = std::string(name);
    e.down = down;
    S().queue.push_back(std::move(e));
}

void Input::FeedJoystick(glm::vec2 axes) {
    // A bad reading centres the stick instead of being ignored, since the old axes would otherwise
    // persist and keep the player moving.
    S().joystick = Finite(axes) ? glm::clamp(axes, glm::vec2(-1), glm::vec2(1)) : glm::vec2(0);
}

void Input::FeedLook(glm::vec2 delta) {
    // Several feeds between two frames add up, so (2, 0) and (3, 1) are read as (5, 1).
    if (Finite(delta)) S().pendingLook += delta;
}

void Input::Install() {
    FrameHooks::Add(FramePhase::Input, &Input::BeginFrame);
    DragTranslate::StaticType();  // scene files name it
}

// Old phases, deltas and edges must be cleared before the queue is replayed, because replaying
// sets the ones this frame will show.
void Input::BeginFrame() {
    State& s = S();
    // Last frame's ends are gone; every other finger stands still until it moves.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = glm::vec2(0);
    }
    for (Edge& e : s.mouseButtons) ClearEdges(e);
    for (Edge& e : s.keys) ClearEdges(e);
    for (auto& [name, e] : s.buttons) ClearEdges(e);
    s.look = s.pendingLook;
    s.pendingLook = glm::vec2(0);

    std::vector<Fed> later;
    std::set<ControlId> changed, waiting;
    for (Fed& e : s.queue) {
        // The kind keeps finger 1 apart from mouse button 1, and the name tells named buttons
        // apart, as their ids are all 0.
        ControlId id{e.kind, e.id, e.name};
        // Once one event of a control waits, its later ones must too. For press, release, press in
        // one batch, the release waits; without this test the second press would look like a
        // repeat and be dropped. The three are seen over three frames.
        const Outcome outcome = waiting.contains(id) ? Outcome::Wait : Apply(e, changed.contains(id));
        if (outcome == Outcome::Wait) {
            waiting.insert(id);
            later.push_back(std::move(e));
        } else if (outcome == Outcome::Changed) {
            changed.insert(id);
        }
    }
    // Carried events stay in order and ahead of anything fed before the next frame.
    s.queue = std::move(later);
}

// Also discards queued events, held controls and the horizontal lock.
void Input::Reset() { S() = State{}; }

}  // namespace wm
