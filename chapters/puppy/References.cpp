/*
 * Holds the chapter's shared scene objects and finds children by position, answering null for
 * anything out of range so callers can test the result instead of checking sizes. Stage picks a
 * level's parent and hands over to Slot, which also serves the hand holders and the fifth level's
 * places. Because lookups go by child index, reordering children in the scene changes what the
 * callers get.
 */
#include "chapters/puppy/References.h"

#include "chapters/puppy/PuppyScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"  // the eye textures' field

WM_REGISTER_COMPONENT(References)

wm::GameObject* References::Stage(int level, int k) const {
    // Levels count from zero: Stage(1, 3) is the fourth child of the second entry. The size is
    // cast to int so the comparison with level stays signed.
    if (level < 0 || level >= static_cast<int>(levelsParent.size())) return nullptr;
    return Slot(levelsParent[static_cast<size_t>(level)], k);
}

wm::GameObject* References::Slot(const Object& holder, int index) {
    // The holder is tested first, as its transform is read for the count. With three children,
    // index 2 is the last valid one and 3 gives null.
    if (!holder || index < 0 || index >= static_cast<int>(holder->transform()->childCount())) return nullptr;
    return holder->transform()->GetChild(index)->gameObject();
}

// Hides the models only; has_bone_in_hand and the controller's held flags are left for the caller.
void References::EmptyRightHand() const { puppy::HideChildren(ItemInHandParent); }

// Each name is a separate string, so renaming a member does not rename its field here.
void References::visit(wm::FieldVisitor& v) {
    // Children are ordered by item code: PickAbleItems shows the child at its code, and
    // PotPutPoint expects the pot at 3.
    v.field("ItemInHandParent", ItemInHandParent);
    // Indexed by the positive form of a negative item code, so -1 means child 1.
    v.field("ItemLeftHandParent", ItemLeftHandParent);
    v.field("levelsParent", levelsParent);
    v.field("dogFoodParticleInHand", dogFoodParticleInHand);
    v.field("handAnimator", handAnimator);
    v.field("weaponCamera", weaponCamera);
    // Needs an FPSPlayer component for puppy::Look to turn the view.
    v.field("player", player);
    v.field("playerCamera", playerCamera);
    v.field("touchTrackPad", touchTrackPad);
    v.field("dog", dog);
    v.field("throwAblePot", throwAblePot);
    v.field("potThrowBtn", potThrowBtn);
    v.field("instructionText", instructionText);
    // Carries the CutScenceCamera that particleAtDogInjure starts after showing this object.
    v.field("DogInjuredCam", DogInjuredCam);
    v.field("Medikit", Medikit);
    v.field("pickAblePati", pickAblePati);
    v.field("playerJoyStick", playerJoyStick);
    v.field("appledPati", appledPati);
    v.field("appledCotton", appledCotton);
    v.field("boxPati", boxPati);
    v.field("boxCotton", boxCotton);
    v.field("dogWound", dogWound);
    v.field("throwAbleBone", throwAbleBone);
    v.field("boneThrowBtn", boneThrowBtn);
    // Children of this holder and of level5PlacedItems share the numbering of
    // PlaceItemsOnJackRoom's id: 0 bag, 1 pillow, 2 shirt.
    v.field("level5Particles", level5Particles);
    v.field("level5PlacedItems", level5PlacedItems);
    v.field("level5PlacedItemHolder", level5PlacedItemHolder);
    // A list rather than a holder, so users check its size themselves before indexing.
    v.field("level5PickableItems", level5PickableItems);
    v.field("mapPoint", mapPoint);
    v.field("bandageBtn", bandageBtn);
    v.field("throwBonePoint", throwBonePoint);
    v.field("dogEatingModel", dogEatingModel);
    v.field("MaxCompletedLevel", MaxCompletedLevel);
    v.field("msgCanvas", msgCanvas);
    v.field("level_panel", level_panel);
    v.field("complete_dialog", complete_dialog);
    v.field("pause_dialog", pause_dialog);
    v.field("game_over_dialog", game_over_dialog);
    v.field("times_up_dialog", times_up_dialog);
    v.field("reward_dialog", reward_dialog);
    v.field("rate_dialog", rate_dialog);
    v.field("skip_dialog", skip_dialog);
    v.field("msg_dialog", msg_dialog);
    v.field("network_dialog", network_dialog);
    v.field("loading_dialog", loading_dialog);
    v.field("retry_dialog", retry_dialog);
    v.field("hint_dialog", hint_dialog);
    v.field("more_games_dialog", more_games_dialog);
    v.field("levels_time", levels_time);
    v.field("dialogTitleTxt", dialogTitleTxt);
    v.field("msgTxt", msgTxt);
    v.field("msgTxt_complete", msgTxt_complete);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("gameOverCounter", gameOverCounter);
    v.field("isGameOvered", isGameOvered);
    v.field("btn_skip", btn_skip);
    v.field("is_current_level_completed", is_current_level_completed);
    v.field("moreTimeCounter", moreTimeCounter);
    v.field("isRetrying", isRetrying);
    v.field("isGettingMoreTime", isGettingMoreTime);
    v.field("isTryingToLoadAd", isTryingToLoadAd);
    v.field("rateIncrimentor", rateIncrimentor);
    v.field("next_ratePoint", next_ratePoint);
    v.field("hasRated", hasRated);
    v.field("hintButton", hintButton);
    v.field("CFCanvas", CFCanvas);
    v.field("fpsCamera", fpsCamera);
    v.field("canvas_cf", canvas_cf);
    v.field("canvas_mini_map", canvas_mini_map);
    v.field("canvas_fps", canvas_fps);
    v.field("canvas_particles", canvas_particles);
    v.field("particlesCamera", particlesCamera);
    v.field("maxLevelNo", maxLevelNo);
    v.field("is_ad_giving_reward", is_ad_giving_reward);
    v.field("footSteps", footSteps);
    v.field("game_finsh_d_msg_text", game_finsh_d_msg_text);
    v.field("fps_positions", fps_positions);
    v.field("fps_rotations", fps_rotations);
    // Raised by PickAbleItems and read by ParticleAtBoneThrowPoint to decide whether the throw may
    // start.
    v.field("has_bone_in_hand", has_bone_in_hand);
    v.field("ward_anim1", ward_anim1);
    v.field("ward_anim2", ward_anim2);
    v.field("poop_pot", poop_pot);
    v.field("store_models", store_models);
    v.field("mother_store_models", mother_store_models);
    v.field("baby_eyes", baby_eyes);
    v.field("baby_hair_color", baby_hair_color);
    v.field("baby_skin_color", baby_skin_color);
}
