#pragma once
// A view of the world: field of view, clip planes, the layers it draws, its place on the
// screen and its order among cameras (higher depth draws later, over the others, as the
// hands camera does over the world). Converts between world, viewport (0..1 within the
// camera's rectangle, origin at the bottom left) and screen pixels. The main camera is the
// first enabled camera tagged "MainCamera".

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Ray.h"
#include "engine/render/RenderTexture.h"

namespace wm {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
    WM_COMPONENT(Camera, Behaviour)
public:
    void visit(FieldVisitor& v) override;

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;  // bit n set: layer n is drawn
    glm::vec4 rect{0, 0, 1, 1};  // x, y, width, height as fractions of the screen
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0};
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    static Camera* main();
    // Enabled cameras in active objects, in drawing order (by depth).
    static std::vector<Camera*> allCameras();

    // The screen's size in pixels, which the front end sets.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool DrawsLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1; }

    // From world space to an eye space looking down -Z, and on to clip space.
    glm::mat4 worldToCameraMatrix() const;
    glm::mat4 projectionMatrix() const;

    // z of a result is the distance in front of the camera along its forward axis; z of
    // an argument is that distance for the world point wanted.
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    // A ray from the near plane through the point, away from the camera.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;

    static void ResetScreen();

private:
    float targetWidth() const;
    float targetHeight() const;
};

}  // namespace wm
