/*
 * Turns touches and mouse button 0 into pointer events for UI elements and world objects. Process
 * runs the touches and then the mouse through Press, Move and Release, which share one
 * PointerEventData per pointer, kept in a static State between frames. Press chooses the pressed
 * and dragged objects, Move starts and continues a drag, and Release decides whether there was a
 * click. What lies under the pointer comes from TopHit, and the receiver is usually the nearest
 * object at or above it with a listening handler.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <typeinfo>

#include "engine/input/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/UiTree.h"

namespace wm {

namespace {

struct State {
    std::map<int, PointerEventData> pointers;
    Ref<GameObject> lastClicked;
    // A plain number kept beside the Ref, so it can still be read after the clicked object is
    // gone.
    uint64_t lastClickedKey = 0;
    long long clicks = 0;
};

State& S() {
    static State state;
    return state;
}

EventSystem::WorldRaycaster& World3D() {
    static EventSystem::WorldRaycaster raycaster;
    return raycaster;
}

// Whether a component's class is a T. A cross-cast searches the class's bases each time, and
// most components are not what an event looks for; the answer is the same for every component
// of a class, so it is kept in a small table by the class's type record.
template <class T>
bool IsA(const Component* c) {
    struct Slot {
        const std::type_info* type = nullptr;
        bool is = false;
    };
    // Each T has its own table, since a static in a template belongs to one instantiation.
    static std::array<Slot, 128> slots;
    const std::type_info& type = typeid(*c);
    // The shift drops low address bits, which differ little between aligned records. Two classes
    // that fall on the same slot replace each other; the full pointer is compared, so that costs a
    // repeated cast and never a wrong answer.
    Slot& slot = slots[(reinterpret_cast<uintptr_t>(&type) >> 4) % slots.size()];
    if (slot.type != &type) slot = {&type, dynamic_cast<const T*>(c) != nullptr};
    return slot.is;
}

template <class T>
T* As(Component* c) {
    // The cast is still needed for a match, because a handler interface can lie at another address
    // than the Component part of the object.
    return IsA<T>(c) ? dynamic_cast<T*>(c) : nullptr;
}

// A component takes events when it is not a behaviour, or an enabled one on an active object.
bool Listens(Component* c) {
    auto* b = As<Behaviour>(c);
    return !b || b->isActiveAndEnabled();
}

template <class Handler>
bool Handles(GameObject* object) {
    for (const auto& c : object->components())
        if (IsA<Handler>(c.get()) && Listens(c.get())) return true;
    return false;
}

// The object itself or the nearest one above it with the handler.
template <class Handler>
GameObject* HandlerOf(GameObject* object) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (Handles<Handler>(t->gameObject())) return t->gameObject();
    return nullptr;
}

// Calls every listening handler of the object; false when it has none.
template <class Handler>
bool Send(GameObject* object, PointerEventData& data, void (Handler::*event)(PointerEventData&)) {
    if (!object) return false;
    // Targets are gathered as Refs before any call, because a handler may add or remove components
    // and upset a loop over the live list.
    std::vector<Ref<Component>> targets;
    for (const auto& c : object->components())
        if (IsA<Handler>(c.get())) targets.emplace_back(c.get());
    bool sent = false;
    for (auto& c : targets) {
        if (!c || !Listens(c.get())) continue;  // a handler may have removed another
        (dynamic_cast<Handler*>(c.get())->*event)(data);
        sent = true;
    }
    return sent;
}

// One refusing filter is enough to reject the point, and an object without filters passes. Only
// filters on the node's own object are asked.
bool PassesFilters(const UiNode& node, glm::vec2 point) {
    std::vector<RaycastFilter*> filters;
    for (const auto& c : node.object->components())
        if (auto* filter = As<RaycastFilter>(c.get())) filters.push_back(filter);
    for (RaycastFilter* filter : filters)
        if (!filter->IsRaycastLocationValid(point)) return false;
    return true;
}

bool IsUiTarget(const UiNode& node, glm::vec2 point) {
    auto* graphic = UiTree::GraphicOf(node.object);
    // The filters come last, so their code runs only for a graphic that already qualifies in every
    // other way.
    return graphic && graphic->raycastTarget && graphic->enabled() && node.canvasEnabled && node.blocksRaycasts &&
           node.visibleRect().Contains(point) && PassesFilters(node, point);
}

// The world raycaster's hits on objects, nearest first.
std::vector<RaycastResult> WorldHits(glm::vec2 point) {
    std::vector<RaycastResult> hits;
    if (!World3D()) return hits;
    auto world = World3D()(point);
    // Stable, so hits at equal distances keep the order in which the raycaster gave them.
    std::stable_sort(world.begin(), world.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.distance < b.distance; });
    for (auto& hit : world)
        if (hit.gameObject) {
            hit.isUI = false;
            hits.push_back(hit);
        }
    return hits;
}

RaycastResult UiHit(GameObject* object, glm::vec2 point) { return {object, true, 0, point, glm::vec3(0)}; }

// What a press lands on: the topmost UI target (the last drawn), else the nearest world hit.
RaycastResult TopHit(glm::vec2 point) {
    GameObject* top = nullptr;
    UiTree::WalkAt(point, [&](const UiNode& node) {
        // Nodes arrive in drawing order, so each later target replaces the one before and the
        // topmost remains.
        if (IsUiTarget(node, point)) top = node.object;
    });
    if (top) return UiHit(top, point);
    // The world is asked only when no UI target was hit, so UI shields what lies behind it.
    auto world = WorldHits(point);
    if (world.empty()) return {nullptr, false, 0, point, glm::vec3(0)};
    return world.front();
}

void Press(PointerEventData& data) {
    data.pressPosition = data.position;
    data.delta = glm::vec2(0);
    data.dragging = false;
    data.eligibleForClick = true;
    data.useDragThreshold = true;
    data.pointerCurrentRaycast = data.pointerPressRaycast = TopHit(data.position);
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    // Looked up before the enter event goes out, so what an enter handler changes does not alter
    // which object is pressed.
    GameObject* pressed = HandlerOf<IPointerDownHandler>(over);
    data.rawPointerPress = over;
    Send(HandlerOf<IPointerEnterHandler>(over), data, &IPointerEnterHandler::OnPointerEnter);
    if (pressed)
        Send(pressed, data, &IPointerDownHandler::OnPointerDown);
    else
        pressed = HandlerOf<IPointerClickHandler>(over);
    // Without a down handler this is the click handler, so an object that handles only clicks can
    // still match in Release.
    data.pointerPress = pressed;
    data.rawPointerPress = over;
    data.pointerDrag = HandlerOf<IDragHandler>(over);
    // Comes after useDragThreshold was set to true above, so a handler that turns it off here has
    // its way in Move.
    Send(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void Move(PointerEventData& data, glm::vec2 position) {
    data.delta = position - data.position;
    data.position = position;
    data.pointerCurrentRaycast = TopHit(position);
    GameObject* drag = data.pointerDrag.get();
    // The hit under the pointer has been refreshed by now, which Release needs even when nothing
    // can be dragged.
    if (!drag || data.delta == glm::vec2(0)) return;
    if (!data.dragging) {
        const glm::vec2 moved = data.position - data.pressPosition;
        // Squared lengths are compared, which saves a root. Returning here leaves the press as it
        // is, so a small wobble still ends in a click.
        if (data.useDragThreshold &&
            glm::dot(moved, moved) < EventSystem::kDragThreshold * EventSystem::kDragThreshold)
            return;
        Send(drag, data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // A drag taken by another object cancels the press.
    if (data.pointerPress.get() && data.pointerPress.get() != data.pointerDrag.get()) {
        // For a button inside a dragged list, the button gets its up event now and Release sends
        // it no click. An object that is both pressed and dragged skips this and stays eligible.
        Send(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
    }
    Send(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

void Release(PointerEventData& data) {
    Send(data.pointerPress.get(), data, &IPointerUpHandler::OnPointerUp);
    GameObject* clickHandler = HandlerOf<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.get());
    // A click needs the pressed object to be the click handler under the pointer now; sliding off
    // it before release gives none.
    if (data.eligibleForClick && data.pointerPress.get() && data.pointerPress.get() == clickHandler) {
        // Recorded before the event is sent, so click handlers already see themselves as the last
        // click.
        S().lastClicked = clickHandler;
        S().lastClickedKey = clickHandler->key();
        ++S().clicks;
        Send(clickHandler, data, &IPointerClickHandler::OnPointerClick);
    }
    // The end of a drag follows the up and click events, and pointerDrag is cleared only after it.
    if (data.dragging) Send(data.pointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    data.eligibleForClick = false;
}

void ProcessTouch(const Touch& touch) {
    PointerEventData& data = S().pointers[touch.fingerId];
    data.pointerId = touch.fingerId;
    if (touch.phase == TouchPhase::Began) {
        data.position = touch.position;
        Press(data);
        return;
    }
    // Also runs on the last phase, so Release judges the click by the final position.
    Move(data, touch.position);
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Release(data);
        S().pointers.erase(touch.fingerId);
    }
}

void ProcessMouse() {
    const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
    // A mouse with no button activity is ignored, so hovering alone sends no events.
    if (!down && !up && !Input::GetMouseButton(0)) return;
    PointerEventData& data = S().pointers[EventSystem::kMousePointer];
    data.pointerId = EventSystem::kMousePointer;
    if (down) {
        data.position = Input::mousePosition();
        Press(data);
        return;
    }
    Move(data, Input::mousePosition());
    if (up) Release(data);
}

}  // namespace

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 point) {
    std::vector<RaycastResult> hits;
    UiTree::WalkAt(point, [&](const UiNode& node) {
        if (IsUiTarget(node, point)) hits.push_back(UiHit(node.object, point));
    });
    // The walk yields the bottom first; reversed, the list runs from the topmost UI element down,
    // then the world hits from near to far.
    std::reverse(hits.begin(), hits.end());
    auto world = WorldHits(point);
    hits.insert(hits.end(), world.begin(), world.end());
    return hits;
}

bool EventSystem::IsScreenPointOverUI(glm::vec2 point) {
    bool over = false;
    // The walk goes on after a match, but the short circuit skips further tests.
    UiTree::WalkAt(point, [&](const UiNode& node) { over = over || IsUiTarget(node, point); });
    return over;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    if (pointerId == kMousePointer) return IsScreenPointOverUI(Input::mousePosition());
    for (const Touch& t : Input::touches())
        if (t.fingerId == pointerId) return IsScreenPointOverUI(t.position);
    // A finger that is not among the current touches is over nothing.
    return false;
}

GameObject* EventSystem::ClickHandlerOf(GameObject* object) { return HandlerOf<IPointerClickHandler>(object); }

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) { World3D() = std::move(raycaster); }

GameObject* EventSystem::lastClicked() { return S().lastClicked.get(); }
uint64_t EventSystem::lastClickedKey() { return S().lastClickedKey; }
long long EventSystem::clickCount() { return S().clicks; }

void EventSystem::Process() {
    // The loop runs over its own copy, as handlers called from it can run any code.
    const std::vector<Touch> touches = Input::touches();
    for (const Touch& touch : touches) ProcessTouch(touch);
    ProcessMouse();
}

// Forgets held pointers, the last click and the count. The world raycaster lives in a separate
// static and stays set.
void EventSystem::Reset() { S() = State{}; }

}  // namespace wm
