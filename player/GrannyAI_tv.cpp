// The granny's television and her turning toward the player in the night scenes.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "chapters/night/NC_ReferenceManager.h"
#include "core/RunningChapter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "player/GrannyAI.h"

namespace {
wm::Renderer* Screen(const wm::Ref<wm::GameObject>& tv) {
    return tv ? tv->GetComponent<wm::Renderer>() : nullptr;
}
}  // namespace

// Nothing shows until PlayVideo starts it: playOnAwake is off and the screen's renderer stays
// hidden until then.
void GrannyAI::InitVideo() {
    if (!TV_Obj || videoPlayer) return;  // made once: a second player would play over the first
    videoPlayer = TV_Obj->AddComponent<wm::VideoPlayer>();
    videoPlayer->playOnAwake = false;
    videoPlayer->clip = videoClip;
    videoPlayer->renderMode = wm::VideoRenderMode::MaterialOverride;
    videoPlayer->targetMaterialRenderer = GetComponent<wm::Renderer>();
    videoPlayer->targetMaterialProperty = "_MainTex";
    videoPlayer->isLooping = true;
    if (wm::Renderer* screen = Screen(TV_Obj)) screen->SetEnabled(false);
}

void GrannyAI::PlayVideo() {
    if (!TV_Obj) return;
    TV_Obj->SetActive(true);
    if (!videoPlayer || videoPlayer->isPlaying()) return;
    if (wm::Renderer* screen = Screen(TV_Obj)) screen->SetEnabled(true);
    videoPlayer->Play();
}

// Playback stops before its object is hidden. The object is hidden even when no video was made or
// playing.
void GrannyAI::StopVideo() {
    if (videoPlayer && videoPlayer->isPlaying()) {
        if (wm::Renderer* screen = Screen(TV_Obj)) screen->SetEnabled(false);
        videoPlayer->Stop();
    }
    if (TV_Obj) TV_Obj->SetActive(false);
}

void GrannyAI::SetKidDirection() {
    auto* night = RunningChapter::Is(Chapter::Night) ? NC_ReferenceManager::Instance() : nullptr;
    if (!has_to_change_kid_direction || !night) return;
    if (night->fpsPlayer) {
        glm::vec3 toPlayer = night->fpsPlayer->transform()->position() - transform()->position();
        // Height is dropped so that she turns about the vertical axis only, and a zero offset,
        // which has no direction, is skipped.
        toPlayer.y = 0;
        if (toPlayer != glm::vec3(0)) {
            // Yaw is measured from +z toward +x: a player offset of x 1, z 1 gives 45 degrees, and
            // x 1, z 0 gives 90.
            const float yaw = glm::degrees(std::atan2(toPlayer.x, toPlayer.z));
            // Each call covers half of the remaining turn: 90 degrees off leaves 45, then 22.5.
            transform()->SetRotation(
                glm::slerp(transform()->rotation(), wm::EulerToQuat({0, yaw, 0}), 0.5f));
        }
    }
    // This blends from the result of the turn above, so the stored direction has the last word.
    if (night->reset_kid_direction)
        transform()->SetRotation(
            glm::slerp(transform()->rotation(), night->kid_current_direction, 0.5f));
}
