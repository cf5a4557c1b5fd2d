/*
 * Exposes the night scene's fields to a visitor by name and registers a reset for the one static
 * flag that changes. The objects and flags live on a single holder, which the night scripts reach
 * through Instance() and test for null. is_stop_rotation is static, so it outlives the holder and
 * needs the reset.
 */
#include "chapters/night/NC_ReferenceManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(NC_ReferenceManager)

namespace {
// The bool exists so that Add runs during static initialisation; the attribute silences the unused
// warning.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("NC_ReferenceManager", [] { NC_ReferenceManager::is_stop_rotation = false; });
}

// Run-time state such as has_hand_item, isWashed and previous_glow_id is not visited and starts
// from the header's defaults.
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
    // Order matters: the level manager's onItemHit picks an icon by index, from 0 to 4.
    v.field("images", images);
    v.field("highlightedObjects", highlightedObjects);
    v.field("fps_start_positions", fps_start_positions);
    v.field("fps_start_rotations", fps_start_rotations);
    v.field("show_footsteps", show_footsteps);
    v.field("moreTimeCounter", moreTimeCounter);
    v.field("hand_item", hand_item);
    v.field("hands_body", hands_body);
    v.field("baby", baby);
    v.field("baby2", baby2);
    v.field("active_kid", active_kid);
    v.field("handsAnim", handsAnim);
    v.field("drawerAnim", drawerAnim);
    v.field("fridgeAnim2", fridgeAnim2);
    v.field("wardrobe_dr", wardrobe_dr);
    v.field("diapperCrib", diapperCrib);
    v.field("isWashable", isWashable);
    v.field("washing_id", washing_id);
    v.field("handTransform", handTransform);
    v.field("prevFpsPosition", prevFpsPosition);
    v.field("hand_d_texture1", hand_d_texture1);
    v.field("hand_d_texture2", hand_d_texture2);
    v.field("store_models", store_models);
    v.field("mother_store_models", mother_store_models);
    v.field("baby_eyes", baby_eyes);
    v.field("baby_hair_color", baby_hair_color);
    v.field("baby_skin_color", baby_skin_color);
    v.field("hose1", hose1);
    v.field("ik_object", ik_object);
    v.field("ik_object_baby", ik_object_baby);
    v.field("mgTargetObj", mgTargetObj);
    v.field("Floating_JoyStick", Floating_JoyStick);
}
