#pragma once
// Utility operations on scene and UI objects: snapping and smooth scrolling of scroll views,
// size, anchor and pivot presets of UI rectangles, the safe area, search by name, a
// navigation path's length, bullet markup for rich text, a cone-shaped physics cast, a delay
// in physics steps, and setters of position, rotation and scale. The timed operations return
// a sequence for the caller to start on one of its components, unless they take the owner.

#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/MonoBehaviour.h"
#include "engine/physics/RaycastHit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace wm {
class NavMeshAgent;
class RenderTexture;
}  // namespace wm

namespace VQ::Generic::Extensions {

enum class AnchorPresets {
    TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottonCenter, BottomRight,
    BottomStretch, VertStretchLeft, VertStretchRight, VertStretchCenter, HorStretchTop, HorStretchMiddle,
    HorStretchBottom, StretchAll,
};

enum class PivotPresets { TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter, BottomRight };

class Extension {
public:
    using Action = std::function<void()>;

    // Scroll views.
    static void SnapToContent(wm::ScrollRect& scroll, wm::RectTransform& targertContent);
    static void SnapToContent(wm::ScrollRect& scroll, wm::RectTransform& targertContent, float pivot);
    static wm::Coroutine LerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                       float lerpTime);
    static wm::Coroutine PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                             float lerpTime);
    static wm::Coroutine PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                             float deltaPadding, float lerpTime, Action onLerpComplete);
    static wm::Coroutine PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targertContent,
                                             glm::vec2 initialPosition, float lerpTime, Action onLerpComplete);
    // Centres the target horizontally by world geometry.
    static wm::Coroutine PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targetContent,
                                             float lerpTime, Action onLerpComplete);
    static void PaddedLerpToContent(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targetContent,
                                    float lerpTime, Action onLerpComplete, wm::MonoBehaviour& owner);
    static wm::Coroutine PaddedLerpCoroutine(wm::Ref<wm::ScrollRect> scroll, wm::Ref<wm::RectTransform> targetContent,
                                             float lerpTime, Action onLerpComplete);
    static wm::Coroutine SmoothScroll(wm::Ref<wm::ScrollRect> scroll, float targetPos, float lerpTime, bool isHorizontal);

    // UI rectangles and the screen.
    static float GeRectTransformtWidth(const wm::RectTransform& rect);
    static float GeRectTransformtHeight(const wm::RectTransform& rect);
    static void ApplySafeAreaScreenBounds(wm::RectTransform& rect);
    static glm::vec2 GetSize(wm::RectTransform& source);
    static float GetWidth(wm::RectTransform& source) { return GetSize(source).x; }
    static float GetHeight(wm::RectTransform& source) { return GetSize(source).y; }
    static void SetSize(wm::RectTransform& source, wm::RectTransform& toCopy) { SetSize(source, GetSize(toCopy)); }
    static void SetSize(wm::RectTransform& source, glm::vec2 newSize) { SetSize(source, newSize.x, newSize.y); }
    static void SetSize(wm::RectTransform& source, float width, float height);
    static void SetWidth(wm::RectTransform& source, float width) { source.SetSizeWithCurrentAnchors(0, width); }
    static void SetHeight(wm::RectTransform& source, float height) { source.SetSizeWithCurrentAnchors(1, height); }
    static void SetAnchor(wm::RectTransform& source, AnchorPresets allign, float offsetX = 0, float offsetY = 0);
    static void SetAnchor(wm::RectTransform& source, AnchorPresets allign, int offsetX, int offsetY) {
        SetAnchor(source, allign, static_cast<float>(offsetX), static_cast<float>(offsetY));
    }
    static void SetPivot(wm::RectTransform& source, PivotPresets preset);
    static void ResizeRenderTexture(wm::RenderTexture* texture, int width, int height);

    // Objects, navigation, text, physics, timing, lists.
    static wm::Transform* FindInChildren(wm::Transform* root, const std::string& name);
    static float GetPathRemainingDistance(const wm::NavMeshAgent& agent);
    static std::string TPM_MarkupBullets(const std::string& str, const std::string& findBullet = "\u2022",
                                         float indent = 1, float leftMargin = 1);
    static std::string TPM_Add_MarkupBullets(const std::string& str, const std::string& appendBullet,
                                             float indent = 1, float leftMargin = 1);
    static std::vector<wm::RaycastHit> ConeCastAll(glm::vec3 origin, float maxRadius, glm::vec3 direction,
                                                   float maxDistance, float coneAngle);
    static void StartAfterFixedFrames(wm::MonoBehaviour& owner, int maxFramesCount, Action OnMaxFramesPassed);
    static wm::Coroutine StartFixedFramesRoutine(int maxFramesCount, Action OnMaxFramesPassed);
    template <class T>
    static std::vector<T> ToList(const T* array, size_t count) {
        return std::vector<T>(array, array + count);
    }

    // Transforms: positions and rotations are world values unless named local.
    static void ResetTransformation(wm::Transform& trans);
    static void ResetLocalTransformation(wm::Transform& trans);
    static void SetTransform(wm::Transform& trans, const wm::Transform& destination);
    static void SetTransformation(wm::Transform& trans, const wm::Transform& destination, wm::Transform* parent = nullptr,
                                  bool local = false);
    static void SetX(wm::Transform& t, float value);
    static void SetY(wm::Transform& t, float value);
    static void SetZ(wm::Transform& t, float value);
    static void SetLocalX(wm::Transform& t, float value);
    static void SetLocalY(wm::Transform& t, float value);
    static void SetLocalZ(wm::Transform& t, float value);
    static void SetRectTransformPositionX_2D(wm::RectTransform& rect, float value);
    static void SetRectTransformPositionY_2D(wm::RectTransform& rect, float value);
    static void SetRectTransformPositionX(wm::RectTransform& rect, float value) { SetRectTransformPositionX_2D(rect, value); }
    static void SetRectTransformPositionY(wm::RectTransform& rect, float value) { SetRectTransformPositionY_2D(rect, value); }
    // The depth of the 3-D anchored position is the Transform's local z.
    static void SetRectTransformPositionZ(wm::RectTransform& rect, float value) { SetLocalZ(*rect.transform(), value); }

private:
    // The local position of `object` in the scroll view's own frame, x and y.
    static glm::vec2 LocalIn(wm::ScrollRect& scroll, wm::Transform& object);
    static wm::Coroutine Lerp(wm::Ref<wm::RectTransform> content, glm::vec2 start, glm::vec2 end, float lerpTime,
                              Action onLerpComplete);
    // The padded end point: c - t, centred on the axis that does not scroll.
    static glm::vec2 PaddedEnd(wm::ScrollRect& scroll, glm::vec2 from, glm::vec2 target, float padding);
};

}  // namespace VQ::Generic::Extensions
