#include "chapters/night/NC_ReferenceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(NC_ReferenceManager)

namespace {
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("NC_ReferenceManager", [] { NC_ReferenceManager::is_stop_rotation = false; });
}

void NC_ReferenceManager::visit(wm::FieldVisitor& v) {
    v.field("fpsCamera", fpsCamera);
    v.field("fpsPlayer", fpsPlayer);
    v.field("weaponCamera", weaponCamera);
    v.field("levelManager", levelManager);
    v.field("mapObject", mapObject);
    v.field("miniMap", miniMap);
    v.field("footSteps", footSteps);
    v.field("hintButton", hintButton);
    v.field("msg_box", msg_box);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("game_finsh_d_msg_text", game_finsh_d_msg_text);
    v.field("hands", hands);
    v.field("grannyHands", grannyHands);
    v.field("particlesCamera", particlesCamera);
    v.field("images", images);
    v.field("highlightedObjects", highlightedObjects);
    v.field("fps_start_positions", fps_start_positions);
    v.field("fps_start_rotations", fps_start_rotations);
    v.field("show_footsteps", show_footsteps);
    v.field("moreTimeCounter", moreTimeCounter);
    v.field("Floating_JoyStick", Floating_JoyStick);
}
