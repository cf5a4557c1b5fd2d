/*
 * Finds the cameras in the world and converts points between world, viewport and screen space. The
 * lookups share one kept list of cameras and test enabled state and tag afresh on each call. World
 * points pass through the view and projection matrices to the viewport, then through the camera's
 * rectangle to pixels; the way back undoes those steps in reverse. Sizes come from the target
 * texture when one is set, otherwise from the one screen size shared by all cameras.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/ComponentLists.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace wm {

WM_REGISTER_COMPONENT(Camera)

namespace {
constexpr int kDefaultWidth = 1920, kDefaultHeight = 1080;
int screenW = kDefaultWidth, screenH = kDefaultHeight;

// The cameras a find by type returned and the change counts it stood at: the main camera is
// asked for every frame, and the set of cameras changes far more seldom. A world reset moves
// the component list count on, so a kept list never outlives its objects.
struct KnownCameras {
    uint64_t lists = 0;
    uint64_t finds = 0;
    std::vector<Camera*> cameras;
};

// Returns a reference to the static list, whose contents are replaced by the first call after
// either count has moved, so it must not be held across changes to the world.
const std::vector<Camera*>& Cameras() {
    static KnownCameras known;
    const uint64_t lists = ComponentLists::changes();
    const uint64_t finds = ComponentLists::findChanges();
    if (known.lists != lists || known.finds != finds) known = {lists, finds, World::FindObjectsOfType<Camera>()};
    return known.cameras;
}
}  // namespace

// targetTexture is not among these fields, so it has to be set from code.
void Camera::visit(FieldVisitor& v) {
    v.field("fieldOfView", fieldOfView);
    v.field("nearClipPlane", nearClipPlane);
    v.field("farClipPlane", farClipPlane);
    v.field("depth", depth);
    v.field("cullingMask", cullingMask);
    v.field("rect", rect);
    v.field("clearFlags", clearFlags);
    v.field("backgroundColor", backgroundColor);
}

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->enabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : Cameras())
        if (c->enabled()) cameras.push_back(c);
    // Stable, so cameras of equal depth keep the order in which the search returned them.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::SetScreenSize(int width, int height) {
    screenW = std::max(1, width);
    screenH = std::max(1, height);
}
int Camera::screenWidth() { return screenW; }
int Camera::screenHeight() { return screenH; }
void Camera::ResetScreen() {
    screenW = kDefaultWidth;
    screenH = kDefaultHeight;
}

float Camera::targetWidth() const { return static_cast<float>(targetTexture ? targetTexture->width() : screenW); }
float Camera::targetHeight() const { return static_cast<float>(targetTexture ? targetTexture->height() : screenH); }

// Rounded to the nearest pixel and held at 1 or more, so that aspect() and ScreenToViewportPoint
// never divide by zero. Half of a 1921 pixel target is 960.5, which gives 961.
int Camera::pixelWidth() const { return std::max(1, static_cast<int>(std::lround(rect.z * targetWidth()))); }
int Camera::pixelHeight() const { return std::max(1, static_cast<int>(std::lround(rect.w * targetHeight()))); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

glm::mat4 Camera::worldToCameraMatrix() const {
    const glm::mat4 pose =
        glm::translate(glm::mat4(1), transform()->position()) * glm::mat4_cast(transform()->rotation());
    // The pose looks along +Z but the projection expects -Z, hence the flip after the inverse: a
    // point 5 in front gets eye z = -5. The pose holds position and rotation only, so the
    // transform's scale has no effect.
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec4 eye = worldToCameraMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix() * eye;
    const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, -eye.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const float z = viewport.z;
    // Undoes the projection without inverting its matrix: half the view's height at distance z is
    // z * tanHalf. With a 60 degree field of view, viewport y = 1 at z = 10 lies about 5.77 above
    // the axis. At z = 0 every viewport point gives the camera's own position.
    const glm::vec4 eye((viewport.x * 2 - 1) * z * tanHalf * aspect(), (viewport.y * 2 - 1) * z * tanHalf, -z, 1);
    return glm::vec3(glm::inverse(worldToCameraMatrix()) * eye);
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    // With rect x and width both 0.5 on a 1920 pixel target, viewport x = 0.5 becomes 960 + 480 =
    // 1440.
    return {rect.x * targetWidth() + v.x * pixelWidth(), rect.y * targetHeight() + v.y * pixelHeight(), v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    return {(s.x - rect.x * targetWidth()) / pixelWidth(), (s.y - rect.y * targetHeight()) / pixelHeight(), s.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const glm::vec3& viewport) const {
    const glm::vec3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // The direction runs from the camera's position to the near plane point, so nearClipPlane must
    // be above zero; at zero the two coincide and there is no direction to normalise.
    return {onNear, glm::normalize(onNear - transform()->position())};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace wm
