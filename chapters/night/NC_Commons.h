#pragma once
// The night's scripted moves: the player put at a fixed place and view for a chore, and back.
// Only her position and scale are kept in the pose holder; the view after a move is the look
// control's own.

#include <glm/vec3.hpp>

namespace wm {
class GameObject;
class Transform;
}  // namespace wm

class NC_Commons {
public:
    // The pose on the mother's bed, seated to read and to get up from.
    static constexpr glm::vec3 kBedPlace{6.15f, 1.3f, -22.5f};
    static constexpr glm::vec3 kBedView{3.7f, 1, 0};

    static wm::Transform* ChangeHandPosAndRot(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera,
                                              wm::GameObject* weapons_camera, wm::Transform* prevFpsPosition,
                                              const glm::vec3& fpsPlayerPosition, const glm::vec3& cameraRotation,
                                              const glm::vec3& weapCamRotation);
    // The same move with the look control left on, turned to the given view.
    static wm::Transform* ChangeHandPosAndRot2(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera,
                                               wm::GameObject* weapons_camera, wm::Transform* prevFpsPosition,
                                               const glm::vec3& fpsPlayerPosition, const glm::vec3& cameraRotation,
                                               const glm::vec3& weapCamRotation);
    static void MoveToPreTransform(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera, wm::GameObject* weapons_camera,
                                   wm::Transform* prevFpsPosition2);
    static void changePosAndRot(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera, const glm::vec3& rotation,
                                const glm::vec3& pos);

    // The moves on the scene's own player, cameras and holder.
    static void MoveFor(const glm::vec3& position, const glm::vec3& cameraRotation, const glm::vec3& weapCamRotation);
    static void MoveBack();
    // A particle effect of the scene played or stopped; an object without one is left alone.
    static void SetParticles(wm::GameObject* effect, bool play);
};
