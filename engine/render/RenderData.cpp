/*
 * Ties the render components into the engine's life: installing reaches for their type objects,
 * updating moves the enabled video players on, and resetting clears the shared caches and puts
 * back the scene-wide settings.
 */
#include "engine/render/RenderData.h"

#include "engine/core/ActiveRefs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/LightmapSettings.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/time/Time.h"

namespace wm {

void RenderData::Install() {
    Camera::StaticType();
    Light::StaticType();
    MeshRenderer::StaticType();
    SkinnedMeshRenderer::StaticType();
    LineRenderer::StaticType();
    LightmapSettings::StaticType();
    VideoPlayer::StaticType();
    VirtualCamera::StaticType();
    CameraBrain::StaticType();
}

void RenderData::Update() {
    for (auto& p : ActiveRefsOf<VideoPlayer>())
        if (p && p->isActiveAndEnabled()) p->Advance(Time::unscaledDeltaTime(), Time::deltaTime());
}

void RenderData::Reset() {
    Material::ClearCache();
    Texture::ClearNamed();
    RenderSettings::Reset();
    Camera::ResetScreen();
}

}  // namespace wm
