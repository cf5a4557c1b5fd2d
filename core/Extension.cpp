/*
 * Gathers helpers for scroll views, rect layout, object search, navigation paths, bullet markup,
 * cone casts and transforms. The scroll functions refresh the UI tree, measure where content and
 * target stand, derive an end position, then set it at once or let Lerp or SmoothScroll step
 * towards it frame by frame. Those two test their Ref again after each wait, because the object
 * can be destroyed in between. The world and local axis setters forward to TransformExtensions.
 */
#include "core/Extension.h"
#include "core/TransformExtensions.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/time/Time.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTree.h"

namespace VQ::Generic::Extensions {

namespace {

struct AnchorPair {
    glm::vec2 min, max;
};

// Indexed by the numeric AnchorPresets value, so the rows must keep that enum's order. Equal min
// and max pin the rect to a point; differing ones stretch it, as (0, 1) to (1, 1) does along the
// top edge.
constexpr AnchorPair kAnchors[] = {
    {{0, 1}, {0, 1}},     {{0.5f, 1}, {0.5f, 1}},     {{1, 1}, {1, 1}},           // top
    {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}},  // middle
    {{0, 0}, {0, 0}},     {{0.5f, 0}, {0.5f, 0}},     {{1, 0}, {1, 0}},           // bottom
    {{0, 0}, {0, 0}},  // the bottom stretch keeps its anchors
    {{0, 0}, {0, 1}},     {{1, 0}, {1, 1}},           {{0.5f, 0}, {0.5f, 1}},     // vertical stretches
    {{0, 1}, {1, 1}},     {{0, 0.5f}, {1, 0.5f}},     {{0, 0}, {1, 0}},           // horizontal stretches
    {{0, 0}, {1, 1}},
};

// Rows follow PivotPresets from top left to bottom right, with x 0 at the left and y 0 at the
// bottom.
constexpr glm::vec2 kPivots[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {0.5f, 0}, {1, 0}};

// Stream output drops trailing zeros, so 2 gives 2 and 1.5 gives 1.5, where std::to_string would
// write six decimals into the markup.
std::string Number(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

wm::RectTransform* Viewport(wm::ScrollRect& scroll) {
    return scroll.viewport ? scroll.viewport.get() : scroll.GetComponent<wm::RectTransform>();
}

}  // namespace

glm::vec2 Extension::LocalIn(wm::ScrollRect& scroll, wm::Transform& object) {
    const glm::vec3 p = scroll.transform()->InverseTransformPoint(object.position());
    return {p.x, p.y};
}

// With the content at y -50 and the target at y -250 in scroll space, a vertical scroll puts the
// content at -50 + 250 = 200. A locked axis keeps the content's measured value. The refresh comes
// first so that both are measured on the current layout.
void Extension::SnapToContent(wm::ScrollRect& scroll, wm::RectTransform& targertContent) {
    if (!scroll.content) return;
    wm::UiTree::RefreshAll();
    const glm::vec2 c = LocalIn(scroll, *scroll.content->transform());
    const glm::vec2 t = LocalIn(scroll, *targertContent.transform());
    scroll.content->SetAnchoredPosition({scroll.horizontal ? c.x - t.x : c.x, scroll.vertical ? c.y - t.y : c.y});
}

void Extension::SnapToContent(wm::ScrollRect& scroll, wm::RectTransform& targertContent, float pivot) {
    if (!scroll.content) return;
    SnapToContent(scroll, targertContent);
    if (scroll.horizontal) SetRectTransformPositionX_2D(*scroll.content, scroll.content->anchoredPosition().x + pivot);
}

// Child sequences are made in a named variable before they are awaited: g++ 12 destroys the
// temporaries of a co_await expression twice, and these carry owning completion actions.
wm::Coroutine Extension::Lerp(wm::Ref<wm::RectTransform> content, glm::vec2 start, glm::vec2 end, float lerpTime,
                              Action onLerpComplete) {
    float elapsed = 0;
    // With a lerpTime of 0.5 and frames of 0.2 the loop draws 0, 0.4 and 0.8 of the way and stops
    // at 0.6, so the exact end is set afterwards. A lerpTime of 0 or less goes straight to the
    // end.
    while (elapsed < lerpTime && content) {
        content->SetAnchoredPosition(start + (end - start) * std::clamp(elapsed / lerpTime, 0.0f, 1.0f));
        elapsed += wm::Time::deltaTime();
        co_await wm::NextFrame{};
    }
    if (content) content->SetAnchoredPosition(end);
    // Runs even if the content was destroyed on the way, so the action must not assume it exists.
    if (onLerpComplete) onLerpComplete();
}

// Animated form of SnapToContent with the same end position. Parameters are values, since a
// coroutine can go on after its caller has returned and references could dangle.
wm::Coroutine Extension::LerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                       float lerpTime) {
    if (!scroll || !scroll->content || !targertContent) co_return;
    wm::UiTree::RefreshAll();
    const glm::vec2 c = LocalIn(*scroll, *scroll->content->transform());
    const glm::vec2 t = LocalIn(*scroll, *targertContent->transform());
    const glm::vec2 end{scroll->horizontal ? c.x - t.x : c.x, scroll->vertical ? c.y - t.y : c.y};
    auto step = Lerp(scroll->content, c, end, lerpTime, nullptr);
    co_await step;
}

// With one free axis, adds half the viewport and the padding on that axis. Vertical only, from (0,
// -50), target (0, -250), height 400, padding 10: y is 200 + 200 + 10 = 410 and x stays 0. When
// both axes scroll, the plain difference is returned and padding plays no part.
glm::vec2 Extension::PaddedEnd(wm::ScrollRect& scroll, glm::vec2 from, glm::vec2 target, float padding) {
    const wm::RectTransform* view = Viewport(scroll);
    const float w = view ? GeRectTransformtWidth(*view) : 0, h = view ? GeRectTransformtHeight(*view) : 0;
    glm::vec2 end = from - target;
    if (!scroll.horizontal) {
        end.x = from.x;
        end.y += h * 0.5f + padding;
    }
    if (!scroll.vertical) {
        end.y = from.y;
        end.x += w * 0.5f + padding;
    }
    return end;
}

wm::Coroutine Extension::PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                             float lerpTime) {
    auto step = PaddedLerpToContent(scroll, targertContent, 0.0f, lerpTime, nullptr);
    co_await step;
}

wm::Coroutine Extension::PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                             float deltaPadding, float lerpTime, Action onLerpComplete) {
    // Missing objects end the coroutine here without running onLerpComplete; the overloads below
    // do the same.
    if (!scroll || !scroll->content || !targertContent) co_return;
    wm::UiTree::RefreshAll();
    const glm::vec2 c = LocalIn(*scroll, *scroll->content->transform());
    const glm::vec2 t = LocalIn(*scroll, *targertContent->transform());
    auto step = Lerp(scroll->content, c, PaddedEnd(*scroll, c, t, deltaPadding), lerpTime, std::move(onLerpComplete));
    co_await step;
}

wm::Coroutine Extension::PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                             glm::vec2 initialPosition, float lerpTime, Action onLerpComplete) {
    if (!scroll || !scroll->content || !targertContent) co_return;
    wm::UiTree::RefreshAll();
    const glm::vec2 t = LocalIn(*scroll, *targertContent->transform());
    // Lerp's first step puts the content at initialPosition, and the end is reckoned from there
    // too, while the target's place is read before that move.
    auto step = Lerp(scroll->content, initialPosition, PaddedEnd(*scroll, initialPosition, t, 0), lerpTime,
                  std::move(onLerpComplete));
    co_await step;
}

wm::Coroutine Extension::PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targetContent,
                                             float lerpTime, Action onLerpComplete) {
    if (!scroll || !scroll->content || !targetContent) co_return;
    wm::UiTree::RefreshAll();
    scroll->movementType = wm::MovementType::Clamped;
    wm::RectTransform* view = Viewport(*scroll);
    const glm::vec2 start = scroll->content->anchoredPosition();
    // Compares centres in world space, then turns the gap into the content's directions. With the
    // viewport centre at x 500 and the target's at 800, nothing rotated, d.x is -300 and the
    // content goes from 0 to -300. Only x is used; y keeps its start.
    const glm::vec3 v = view->transform()->TransformPoint(glm::vec3(view->rect().center(), 0));
    const glm::vec3 g = targetContent->transform()->TransformPoint(glm::vec3(targetContent->rect().center(), 0));
    const glm::vec3 d = scroll->content->transform()->InverseTransformDirection(v - g);
    auto step = Lerp(scroll->content, start, {start.x + d.x, start.y}, lerpTime, std::move(onLerpComplete));
    co_await step;
}

void Extension::PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targetContent,
                                    float lerpTime, Action onLerpComplete, wm::MonoBehaviour& owner) {
    owner.StartCoroutine(PaddedLerpCoroutine(scroll, targetContent, lerpTime, std::move(onLerpComplete)));
}

wm::Coroutine Extension::PaddedLerpCoroutine(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targetContent,
                                             float lerpTime, Action onLerpComplete) {
    if (!scroll || !scroll->content || !targetContent) co_return;
    wm::UiTree::RefreshAll();
    const glm::vec2 end = LocalIn(*scroll, *scroll->content->transform()) - LocalIn(*scroll, *targetContent->transform());
    wm::RectTransform* view = Viewport(*scroll);
    // Divides a distance by the scrollable range, content size less viewport size: 300 in content
    // 1000 wide with a viewport of 400 gives 300 / 600 = 0.5. Content that just fits has range 0
    // and gives 0 instead of a division by zero.
    auto ratio = [](float distance, float range) {
        return range == 0 ? 0.0f : std::clamp(distance / range, 0.0f, 1.0f);
    };
    // The axes run one after the other, so a scroll free on both takes about twice lerpTime before
    // the completion runs.
    if (scroll->horizontal) {
        auto step = SmoothScroll(scroll, ratio(end.x, scroll->content->rect().width - view->rect().width), lerpTime, true);
        co_await step;
    }
    if (scroll && scroll->vertical) {
        auto step = SmoothScroll(scroll, ratio(end.y, scroll->content->rect().height - view->rect().height), lerpTime, false);
        co_await step;
    }
    if (onLerpComplete) onLerpComplete();
}

wm::Coroutine Extension::SmoothScroll(wm::Ref<wm::ScrollRect> scroll, float targetPos, float lerpTime, bool isHorizontal) {
    if (!scroll) co_return;
    wm::UiTree::RefreshAll();
    const int axis = isHorizontal ? 0 : 1;
    const float start = scroll->normalizedPosition()[axis];
    auto set = [&](float value) {
        if (isHorizontal)
            scroll->SetHorizontalNormalizedPosition(value);
        else
            scroll->SetVerticalNormalizedPosition(value);
    };
    float elapsed = 0;
    while (elapsed < lerpTime && scroll) {
        set(start + (targetPos - start) * std::clamp(elapsed / lerpTime, 0.0f, 1.0f));
        elapsed += wm::Time::deltaTime();
        co_await wm::NextFrame{};
    }
    if (scroll) set(targetPos);
}

// The anchors give a share of the screen and sizeDelta adds to it: anchors 0 to 1 on a screen 1080
// wide with sizeDelta -80 give 1000, and equal anchors leave sizeDelta alone. This fits a rect
// whose parent spans the screen.
float Extension::GeRectTransformtWidth(const wm::RectTransform& rect) {
    return (rect.anchorMax().x - rect.anchorMin().x) * static_cast<float>(wm::Screen::width()) + rect.sizeDelta().x;
}

float Extension::GeRectTransformtHeight(const wm::RectTransform& rect) {
    return (rect.anchorMax().y - rect.anchorMin().y) * static_cast<float>(wm::Screen::height()) + rect.sizeDelta().y;
}

void Extension::ApplySafeAreaScreenBounds(wm::RectTransform& rect) {
    const wm::Rect area = wm::Screen::safeArea();
    const glm::vec2 screen(static_cast<float>(wm::Screen::width()), static_cast<float>(wm::Screen::height()));
    // Anchors are fractions of the parent: on a 1000 by 2000 screen, a safe area from y 100 to
    // 1900 gives 0.05 and 0.95.
    rect.SetAnchorMin(area.min() / screen);
    rect.SetAnchorMax(area.max() / screen);
}

glm::vec2 Extension::GetSize(wm::RectTransform& source) { return source.rect().size(); }

void Extension::SetSize(wm::RectTransform& source, float width, float height) {
    source.SetSizeWithCurrentAnchors(0, width);
    source.SetSizeWithCurrentAnchors(1, height);
}

void Extension::SetAnchor(wm::RectTransform& source, AnchorPresets allign, float offsetX, float offsetY) {
    // The offset is applied even for BottomStretch or a preset outside the table, whose anchors
    // then stay unchanged.
    source.SetAnchoredPosition({offsetX, offsetY});
    const int preset = static_cast<int>(allign);
    if (preset < 0 || preset > static_cast<int>(AnchorPresets::StretchAll) || allign == AnchorPresets::BottomStretch)
        return;
    source.SetAnchorMin(kAnchors[preset].min);
    source.SetAnchorMax(kAnchors[preset].max);
}

void Extension::SetPivot(wm::RectTransform& source, PivotPresets preset) {
    const int index = static_cast<int>(preset);
    if (index >= 0 && index <= static_cast<int>(PivotPresets::BottomRight)) source.SetPivot(kPivots[index]);
}

void Extension::ResizeRenderTexture(wm::RenderTexture* texture, int width, int height) {
    if (!texture) return;
    texture->Release();
    texture->SetSize(width, height);
}

// Searches depth first and counts the root itself, so a match deep under the first child wins over
// a direct second child. No match, or a null root, gives null.
wm::Transform* Extension::FindInChildren(wm::Transform* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (wm::Transform* child : root->children())
        if (wm::Transform* found = FindInChildren(child, name)) return found;
    return nullptr;
}

// Adds up the straight pieces between corners: (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7, and one
// corner gives 0. A pending, invalid or empty path gives -1, so callers must test for a negative
// value before comparing with a stopping distance.
float Extension::GetPathRemainingDistance(const wm::NavMeshAgent& agent) {
    if (agent.pathPending() || agent.pathStatus() == wm::NavMeshPathStatus::PathInvalid) return -1;
    const std::vector<glm::vec3> corners = agent.pathCorners();
    if (corners.empty()) return -1;
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

std::string Extension::TPM_MarkupBullets(const std::string& str, const std::string& findBullet, float indent,
                                         float leftMargin) {
    std::string out = "<margin-left=" + Number(leftMargin) + "em>";
    bool open = false;
    for (size_t i = 0; i < str.size();) {
        // An empty bullet would match at each position and advance i by 0, so the loop would never
        // end.
        if (!findBullet.empty() && str.compare(i, findBullet.size(), findBullet) == 0) {
            out += findBullet + "<indent=" + Number(indent) + "em>";
            open = true;
            i += findBullet.size();
            continue;
        }
        // The indent closes before the newline, so it covers just the bullet's own line: after "*
        // a", a following line "b" has no indent.
        if (str[i] == '\n' && open) {
            out += "</indent>\n";
            open = false;
        } else {
            out += str[i];
        }
        ++i;
    }
    if (open) out += "</indent>";
    return out + "</margin>";
}

std::string Extension::TPM_Add_MarkupBullets(const std::string& str, const std::string& appendBullet, float,
                                             float leftMargin) {
    return "<margin-left=" + Number(leftMargin) + "em>" + appendBullet + " " + str + "</margin>";
}

std::vector<wm::RaycastHit> Extension::ConeCastAll(glm::vec3 origin, float maxRadius, glm::vec3 direction,
                                                   float maxDistance, float coneAngle) {
    const glm::vec3 start(origin.x, origin.y, origin.z - maxRadius);
    std::vector<wm::RaycastHit> kept;
    for (const wm::RaycastHit& hit : wm::Physics::SphereCastAll(start, maxRadius, direction, maxDistance)) {
        if (hit.collider)
            if (auto* r = hit.collider->gameObject()->GetComponent<wm::Renderer>())
                if (auto m = r->material()) m->SetColor(wm::Color::White());
        const glm::vec3 toHit = hit.point - origin;
        const double lengths = static_cast<double>(glm::length(direction)) * glm::length(toHit);
        double angle = 0;
        // Angle between the axis and the hit in degrees; 57.29578 is 180 / pi. Clamping keeps a
        // rounded value such as 1.0000001 from making acos return NaN. A hit at the origin has a
        // length near zero, skips the division and counts as on the axis.
        if (lengths >= 1e-15)
            angle = std::acos(std::clamp(static_cast<double>(glm::dot(direction, toHit)) / lengths, -1.0, 1.0)) * 57.29578;
        // coneAngle is measured from the axis, so it is half the full opening: along (0,0,1), a
        // hit offset by (1,0,1) lies at 45 degrees, kept for 60 and dropped for 30. The limit
        // itself is excluded.
        if (angle < coneAngle) kept.push_back(hit);
    }
    return kept;
}

void Extension::StartAfterFixedFrames(wm::MonoBehaviour& owner, int maxFramesCount, Action OnMaxFramesPassed) {
    owner.StartCoroutine(StartFixedFramesRoutine(maxFramesCount, std::move(OnMaxFramesPassed)));
}

wm::Coroutine Extension::StartFixedFramesRoutine(int maxFramesCount, Action OnMaxFramesPassed) {
    // Waits one fixed update per count; a count of 0 or less runs the action without waiting.
    for (int counter = 0; counter < maxFramesCount; ++counter) co_await wm::WaitForFixedUpdate{};
    if (OnMaxFramesPassed) OnMaxFramesPassed();
}

void Extension::ResetTransformation(wm::Transform& trans) { TransformExtensions::ResetTransformation(trans); }

void Extension::ResetLocalTransformation(wm::Transform& trans) {
    trans.SetLocalPosition(glm::vec3(0));
    // glm's quaternion constructor takes w first, so this is the identity rotation.
    trans.SetLocalRotation(glm::quat(1, 0, 0, 0));
    trans.SetLocalScale(glm::vec3(1));
}

void Extension::SetTransform(wm::Transform& trans, const wm::Transform& destination) {
    TransformExtensions::SetTransform(trans, destination);
}

void Extension::SetTransformation(wm::Transform& trans, const wm::Transform& destination, wm::Transform* parent,
                                  bool local) {
    TransformExtensions::SetTransformation(trans, destination, parent, local);
}

void Extension::SetX(wm::Transform& t, float value) { TransformExtensions::SetX(t, value); }
void Extension::SetY(wm::Transform& t, float value) { TransformExtensions::SetY(t, value); }
void Extension::SetZ(wm::Transform& t, float value) { TransformExtensions::SetZ(t, value); }
void Extension::SetLocalX(wm::Transform& t, float value) { TransformExtensions::SetLocalX(t, value); }
void Extension::SetLocalY(wm::Transform& t, float value) { TransformExtensions::SetLocalY(t, value); }
void Extension::SetLocalZ(wm::Transform& t, float value) { TransformExtensions::SetLocalZ(t, value); }

void Extension::SetRectTransformPositionX_2D(wm::RectTransform& rect, float value) {
    // The anchored position is set as a whole, so the other coordinate is read back and passed on
    // unchanged.
    rect.SetAnchoredPosition({value, rect.anchoredPosition().y});
}

void Extension::SetRectTransformPositionY_2D(wm::RectTransform& rect, float value) {
    rect.SetAnchoredPosition({rect.anchoredPosition().x, value});
}

}  // namespace VQ::Generic::Extensions
