/*
 * Moves the player to a scripted place and view, and later back to where she stood. A move first
 * copies her position and scale into a holder transform, then places her, sets the camera and
 * tilts the hands' camera; the way back reads the holder and gives the view to the look control
 * again. MoveFor and MoveBack do this with the objects of NC_ReferenceManager and do nothing
 * without it. There is one holder, so a second move before going back overwrites the first kept
 * place.
 */
#include "chapters/night/NC_Commons.h"

#include "chapters/night/NC_ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "player/rig/SmoothMouseLook.h"

namespace {

// The look control is searched for from the camera upwards, so it may sit on the camera itself or
// on an object above it.
SmoothMouseLook* LookOf(wm::GameObject* camera) {
    return camera ? camera->GetComponentInParent<SmoothMouseLook>() : nullptr;
}

void SetLook(wm::GameObject* camera, bool enabled) {
    if (auto* look = LookOf(camera)) look->SetEnabled(enabled);
}

// The holder keeps where the player stood, then she goes to `to`.
void KeepAndPlace(wm::GameObject* fpsPlayer, wm::Transform* holder, const glm::vec3& to) {
    if (!fpsPlayer) return;
    if (holder) {
        // Must run before the player is moved, or the holder would keep the target instead of the
        // place she came from.
        holder->SetPosition(fpsPlayer->transform()->position());
        holder->SetLocalScale(fpsPlayer->transform()->localScale());
    }
    fpsPlayer->transform()->SetPosition(to);
}

void TiltHands(wm::GameObject* weapons_camera, const glm::vec3& angles) {
    if (weapons_camera) weapons_camera->transform()->SetLocalEulerAngles(angles);
}

}  // namespace

wm::Transform* NC_Commons::ChangeHandPosAndRot(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera,
                                               wm::GameObject* weapons_camera, wm::Transform* prevFpsPosition,
                                               const glm::vec3& fpsPlayerPosition, const glm::vec3& cameraRotation,
                                               const glm::vec3& weapCamRotation) {
    KeepAndPlace(fpsPlayer, prevFpsPosition, fpsPlayerPosition);
    // The look control goes off before the camera is turned, so that it doesn't steer the view
    // away from the given angles.
    SetLook(fpsCamera, false);
    if (fpsCamera) fpsCamera->transform()->SetEulerAngles(cameraRotation);
    TiltHands(weapons_camera, weapCamRotation);
    // The holder is the scene's own: only its pose changes, never which transform it is.
    if (auto* refs = NC_ReferenceManager::Instance(); refs && !refs->prevFpsPosition) refs->prevFpsPosition = prevFpsPosition;
    // The holder comes back as it was passed, null included, so a caller can assign the result to
    // its own reference.
    return prevFpsPosition;
}

wm::Transform* NC_Commons::ChangeHandPosAndRot2(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera,
                                                wm::GameObject* weapons_camera, wm::Transform* prevFpsPosition,
                                                const glm::vec3& fpsPlayerPosition, const glm::vec3& cameraRotation,
                                                const glm::vec3& weapCamRotation) {
    KeepAndPlace(fpsPlayer, prevFpsPosition, fpsPlayerPosition);
    if (auto* look = LookOf(fpsCamera)) {
        look->SetEnabled(true);
        // The look control takes the turn first and the tilt with its sign reversed: a view of
        // {10, 90, 0} becomes SetAngles(90, -10). The z angle is not used.
        look->SetAngles(cameraRotation.y, -cameraRotation.x);
    }
    TiltHands(weapons_camera, weapCamRotation);
    return prevFpsPosition;
}

void NC_Commons::MoveToPreTransform(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera,
                                    wm::GameObject* weapons_camera, wm::Transform* prevFpsPosition2) {
    // Without a holder she stays where she is, but the hands are still levelled and the look
    // control comes back on.
    if (fpsPlayer && prevFpsPosition2) {
        fpsPlayer->transform()->SetPosition(prevFpsPosition2->position());
        fpsPlayer->transform()->SetLocalScale(prevFpsPosition2->localScale());
    }
    TiltHands(weapons_camera, glm::vec3{0});
    SetLook(fpsCamera, true);
    // The view is the look control's again: a camera under the look's own object drops the
    // turn the move gave it.
    if (auto* look = LookOf(fpsCamera); look && look->gameObject() != fpsCamera)
        fpsCamera->transform()->SetLocalRotation(glm::quat{1, 0, 0, 0});
}

// Keeps nothing in a holder, so a later MoveBack goes to the place stored by an earlier move.
void NC_Commons::changePosAndRot(wm::GameObject* fpsPlayer, wm::GameObject* fpsCamera, const glm::vec3& rotation,
                                 const glm::vec3& pos) {
    if (fpsPlayer) fpsPlayer->transform()->SetPosition(pos);
    SetLook(fpsCamera, false);
    if (fpsCamera) fpsCamera->transform()->SetEulerAngles(rotation);
}

void NC_Commons::MoveFor(const glm::vec3& position, const glm::vec3& cameraRotation, const glm::vec3& weapCamRotation) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    ChangeHandPosAndRot(refs->fpsPlayer.get(), refs->fpsCamera.get(), refs->weaponCamera.get(),
                        refs->prevFpsPosition.get(), position, cameraRotation, weapCamRotation);
}

void NC_Commons::MoveBack() {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    MoveToPreTransform(refs->fpsPlayer.get(), refs->fpsCamera.get(), refs->weaponCamera.get(),
                       refs->prevFpsPosition.get());
}

void NC_Commons::SetParticles(wm::GameObject* effect, bool play) {
    auto* particles = effect ? effect->GetComponentInChildren<wm::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (play) {
        effect->SetActive(true);
        particles->Play();
    } else {
        // Stopping leaves the object active; only playing changes that state.
        particles->Stop();
    }
}
