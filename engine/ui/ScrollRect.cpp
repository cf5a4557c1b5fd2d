/*
 * Scrolls a content element by changing its anchored position, from drags, from code and from its
 * own motion after a release. Measure puts the viewport and the content into the same units, and
 * the bounds, the normalised position and the drag are worked out from that. Drag events place the
 * content directly. LateUpdate then springs or coasts it when no drag is on, samples the velocity
 * while one is, and reports a changed normalised position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/UiTree.h"

namespace wm {

WM_REGISTER_COMPONENT(ScrollRect)

namespace {

Rect InUnits(const Rect& screen, glm::vec2 unit) { return Rect::MinMax(screen.min() / unit, screen.max() / unit); }

// How far the content goes when dragged `over` beyond its bounds: less and less, never
// more than the viewport's size.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0) return 0;
    // A drag 50 beyond the bounds of a viewport 100 wide shows as about 21.6. The sign of `over`
    // is kept.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped spring from `current` towards `target`, reaching it in about
// `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) and stays between 0 and 1 however long the frame is, so a slow frame
    // does not make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target: it then lands exactly there with no speed left,
    // instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

std::optional<ScrollRect::Bounds> ScrollRect::Measure() {
    RectTransform* c = content.get();
    if (!c || !c->transform()->parent()) return std::nullopt;
    GameObject* viewObject = viewport ? viewport->gameObject() : gameObject();
    GameObject* parentObject = c->transform()->parent()->gameObject();
    // The viewport is mostly the content's parent: each is described once, and the content
    // is one step down from its parent as just described.
    const auto view = UiTree::Describe(viewObject);
    const auto parent = viewObject == parentObject ? view : UiTree::Describe(parentObject);
    const auto inner = parent ? std::optional(UiTree::Child(*parent, c->gameObject()))
                              : UiTree::Describe(c->gameObject());
    // A parent scale of zero would make the divisions below meaningless, so it counts as not
    // measurable.
    if (!view || !parent || !inner || parent->scale.x == 0 || parent->scale.y == 0) return std::nullopt;
    Bounds b;
    b.unit = glm::abs(parent->scale);
    b.view = InUnits(view->screenRect, b.unit);
    b.content = InUnits(inner->screenRect, b.unit);
    // Content smaller than the view fills it around the content's pivot.
    glm::vec2 center = b.content.center(), size = b.content.size();
    // With a view of 0..100 and content at 40..100 whose pivot is 1, the excess is 40: the centre
    // moves from 70 to 50 and the content counts as 0..100. The edge at the pivot stays in place.
    for (int a = 0; a < 2; ++a) {
        const float excess = b.view.size()[a] - size[a];
        if (excess <= 0) continue;
        center[a] -= excess * (c->pivot()[a] - 0.5f);
        size[a] = b.view.size()[a];
    }
    b.content = Rect::MinMax(center - size / 2.0f, center + size / 2.0f);
    return b;
}

glm::vec2 ScrollRect::Offset(const Bounds& b, glm::vec2 delta) const {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = b.content.min() + delta, hi = b.content.max() + delta;
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        // With a view of 0..100 and content of 0..300 moved by 20, the lower edge leaves a gap and
        // the offset is -20. The small tolerance below keeps rounding errors from counting as a
        // gap.
        const float toMax = b.view.max()[a] - hi[a], toMin = b.view.min()[a] - lo[a];
        if (toMin < -0.001f)
            offset[a] = toMin;
        else if (toMax > 0.001f)
            offset[a] = toMax;
    }
    return offset;
}

float ScrollRect::Normalized(const Bounds& b, int a) const {
    const float hidden = b.content.size()[a] - b.view.size()[a];
    // With nothing hidden there is no range to divide by, so the answer is one end or the other.
    if (hidden <= 0.0001f) return b.view.min()[a] > b.content.min()[a] ? 1.0f : 0.0f;
    return (b.view.min()[a] - b.content.min()[a]) / hidden;
}

glm::vec2 ScrollRect::normalizedPosition() { return NormalizedIn(Measure()); }

glm::vec2 ScrollRect::NormalizedIn(const std::optional<Bounds>& b) const {
    return b ? glm::vec2(Normalized(*b, 0), Normalized(*b, 1)) : glm::vec2(0);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalized(0, value.x);
    SetNormalized(1, value.y);
}

void ScrollRect::SetNormalized(int a, float value) {
    const auto b = Measure();
    if (!b || !std::isfinite(value)) return;
    const float hidden = b->content.size()[a] - b->view.size()[a];
    // The inverse of Normalized: with a view of 0..100 and content 300 wide, 0.25 puts the
    // content's lower edge at -50. Values outside 0..1 are not clamped, and an axis switched off
    // for dragging can still be set here.
    const float contentMin = b->view.min()[a] - value * hidden;
    glm::vec2 position = content->anchoredPosition();
    position[a] += contentMin - b->content.min()[a];
    content->SetAnchoredPosition(position);
}

bool ScrollRect::MoveContent(glm::vec2 anchored) {
    const glm::vec2 now = content->anchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    if (anchored == now) return false;
    content->SetAnchoredPosition(anchored);
    return true;
}

// A press stops a coasting content, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = glm::vec2(0); }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled() || !content) return;
    dragging_ = true;
    // From where the finger went down, so the content stays under it.
    pointerStart_ = data.pressPosition;
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    const auto b = Measure();
    if (!b) return;
    // Worked out from the start of the drag each time, so pulling back from a stretched edge
    // retraces the same path and no error builds up.
    glm::vec2 position = contentStart_ + (data.position - pointerStart_) / b->unit;
    const glm::vec2 offset = Offset(*b, position - content->anchoredPosition());
    position += offset;
    // The offset has put the content back at its bound; elastic movement gives back the damped
    // part of the overshoot.
    if (movementType == MovementType::Elastic)
        for (int a = 0; a < 2; ++a)
            if (offset[a] != 0) position[a] -= RubberDelta(offset[a], b->view.size()[a]);
    MoveContent(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Most frames nothing moves: what was measured at the start then still stands at the end.
void ScrollRect::LateUpdate() {
    const auto b = Measure();
    const float dt = Time::unscaledDeltaTime();
    // A frame without elapsed time is skipped, as the velocity below divides by it.
    if (!b || dt <= 0) return;
    const glm::vec2 offset = Offset(*b, glm::vec2(0));
    const glm::vec2 now = content->anchoredPosition();
    bool moved = false;
    if (!dragging_ && (offset != glm::vec2(0) || velocity_ != glm::vec2(0))) {
        glm::vec2 position = now;
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(now[a], now[a] + offset[a], speed, elasticity, dt);
                // Speeds under one unit per second drop to zero, here and when coasting, so that
                // the motion comes to rest.
                velocity_[a] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // Raising the rate to the power of the elapsed time makes the slowdown the same at
                // any frame rate.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(*b, position - now);
        moved = MoveContent(position);
    }
    const glm::vec2 after = moved ? content->anchoredPosition() : now;
    if (dragging_ && inertia) {
        const glm::vec2 released = (after - previous_) / dt;
        // Blends over several frames: at 0.02 s each frame counts for 20%, so a finger that rests
        // before letting go releases the content slowly.
        velocity_ = glm::mix(velocity_, released, std::min(1.0f, dt * 10));
    }
    previous_ = after;
    // After a move the first measurement is out of date, so the position is measured again.
    const glm::vec2 normalized = moved ? normalizedPosition() : NormalizedIn(b);
    // The first position is recorded without an event. A listener that moves the content is
    // reported in a later frame, since the value stored below was taken before the call.
    if (hasReported_ && normalized != reported_) onValueChanged.Invoke(normalized);
    hasReported_ = true;
    reported_ = normalized;
}

void ScrollRect::visit(FieldVisitor& v) {
    v.field("content", content);
    v.field("viewport", viewport);
    v.field("horizontal", horizontal);
    v.field("vertical", vertical);
    v.field("movementType", movementType);
    v.field("elasticity", elasticity);
    v.field("inertia", inertia);
    v.field("decelerationRate", decelerationRate);
    v.field("onValueChanged", onValueChanged);
}

}  // namespace wm
