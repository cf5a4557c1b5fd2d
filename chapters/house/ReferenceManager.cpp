// The house controller's fields, the operations callable by name and its statics.

#include "chapters/house/ReferenceManager.h"

#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "player/rig/FPSRigidBodyWalker.h"

WM_REGISTER_COMPONENT(ReferenceManager)

namespace {
// The constant exists for its initialiser, which hands the reset to StaticReset when this source's
// statics are set up. Its value is not read, hence maybe_unused.
const bool registered [[maybe_unused]] = wm::StaticReset::Add("ReferenceManager", [] { ReferenceManager::ResetStatics(); });
}

// Puts the class-wide values back to what their declarations start with. They outlive any single
// controller, so without this a new one would begin with the old one's walking, crawling and glow
// state.
void ReferenceManager::ResetStatics() {
    has_to_change_baby_direction = false;
    is_kid_walking = false;
    is_baby_crawling = false;
    previous_glow_id = -1;
}

// Passes one table through each group's binder, so all groups share a single set of names. Delayed
// calls, animation events and buttons find methods by name, so a new one of that kind belongs in
// its group's binder.
void ReferenceManager::BindMethods(wm::MethodTable& t) {
    // One table per source, each beside the operations it names.
    BindStartMethods(t);
    BindFlowMethods(t);
    BindGuidanceMethods(t);
    BindChoresMethods(t);
    BindFeedingMethods(t);
    BindBathingMethods(t);
    BindRoutineMethods(t);
    BindKitchenMethods(t);
    BindFailureMethods(t);
    BindStoreMethods(t);
}

// Pairs fields with string names for the visitor. The compiler does not check the strings against
// the members, so a renamed member can keep its old key. Run-time state such as currentLevel,
// BabyItem and progress is not handed over here.
void ReferenceManager::visit(wm::FieldVisitor& v) {
    // Level state.
    v.field("maxLevelNo", maxLevelNo);
    v.field("levelManager", levelManager);
    v.field("showPauseDialog", showPauseDialog);
    v.field("moreTimeCounter", moreTimeCounter);
    // Screens and dialogs.
    v.field("MsgCanvas", MsgCanvas);
    v.field("mgsDialog", mgsDialog);
    v.field("dialogTitleTxt", dialogTitleTxt);
    v.field("msgTxt", msgTxt);
    v.field("MsgCompleteDialog", MsgCompleteDialog);
    v.field("msgTxt_complete", msgTxt_complete);
    v.field("game_finsh_d_msg_text", game_finsh_d_msg_text);
    v.field("timesUpDialog", timesUpDialog);
    v.field("gameOverPanel", gameOverPanel);
    v.field("unlock_level_dialog", unlock_level_dialog);
    v.field("rewardDialog", rewardDialog);
    v.field("retryDialog", retryDialog);
    v.field("loadingDialog", loadingDialog);
    v.field("networkDialog", networkDialog);
    v.field("network_home_dialog", network_home_dialog);
    v.field("rateDialog", rateDialog);
    v.field("ratingDialog", ratingDialog);
    v.field("PauseMenu", PauseMenu);
    v.field("clothesDialog", clothesDialog);
    v.field("pee_dialog", pee_dialog);
    v.field("not_pad_dialog", not_pad_dialog);
    v.field("canvas_fps", canvas_fps);
    // Not to be confused with CFCanvas further down: this one belongs to the play screen, while
    // that one covers the touch controls during a chore.
    v.field("canvas_cf", canvas_cf);
    v.field("canvas_mini_map", canvas_mini_map);
    v.field("canvas_progress", canvas_progress);
    v.field("canvas_dialog", canvas_dialog);
    v.field("canvas_particles", canvas_particles);
    v.field("particlesCamera", particlesCamera);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("currenTaskContent", currenTaskContent);
    v.field("footSteps", footSteps);
    v.field("hintButton", hintButton);
    v.field("btnUse", btnUse);
    v.field("touchButtonSpriteAnimator", touchButtonSpriteAnimator);
    // Strings rather than image references: the entries name the pictures that btnUse can show.
    v.field("images", images);
    v.field("storeBtn", storeBtn);
    v.field("challangesbtn", challangesbtn);
    v.field("btn_skip", btn_skip);
    v.field("btnSound", btnSound);
    v.field("soundEnabledImage", soundEnabledImage);
    v.field("soundDisabledImage", soundDisabledImage);
    // Player and cameras.
    v.field("fpsPlayer", fpsPlayer);
    // MainViewCamera takes this rig's first child, so the order of its children matters: an object
    // placed before the camera would be taken for it.
    v.field("fpsCamera", fpsCamera);
    v.field("weaponCamera", weaponCamera);
    // Parallel to fps_start_rotations: start point 3 takes the fourth entry of both lists, so the
    // two must grow and be reordered together.
    v.field("fps_start_positions", fps_start_positions);
    v.field("fps_start_rotations", fps_start_rotations);
    v.field("coins_manager", coins_manager);
    v.field("active_kid", active_kid);
    v.field("pram", pram);
    // Objects of the start-up and the level start.
    v.field("baby_hairs_shampoo", baby_hairs_shampoo);
    v.field("ShampooParticlesObj", ShampooParticlesObj);
    v.field("powderEffect", powderEffect);
    v.field("cerilacBowlParticles", cerilacBowlParticles);
    v.field("ringChoosni", ringChoosni);
    v.field("babyWM", babyWM);
    v.field("highlightedObjects", highlightedObjects);
    // The first level's chores.
    v.field("HomeMenu", HomeMenu);
    v.field("LevelMenu", LevelMenu);
    v.field("baby", baby);
    v.field("feederHands", feederHands);
    v.field("roomBlanket", roomBlanket);
    v.field("diapperCrib2", diapperCrib2);
    v.field("handToys", handToys);
    v.field("babyToys", babyToys);
    v.field("choosniHands", choosniHands);
    v.field("ringTapWater", ringTapWater);
    v.field("level_1_colliders", level_1_colliders);
    v.field("catleChair", catleChair);
    v.field("catleHand", catleHand);
    v.field("spoonPlate", spoonPlate);
    v.field("spoonPlateHand", spoonPlateHand);
    v.field("napkinBabyChair", napkinBabyChair);
    v.field("napkinHand", napkinHand);
    v.field("fridgeObject", fridgeObject);
    v.field("babyBlanket", babyBlanket);
    v.field("handBlanket", handBlanket);
    v.field("babyDressObject", babyDressObject);
    v.field("babyDressObject2", babyDressObject2);
    v.field("baby_body", baby_body);
    // The baby is several scene objects, one for each place or pose. A move hides one and shows
    // another, as PramPickup does with babyHand and baby, so a change to one copy does not reach
    // the others.
    v.field("babyHand", babyHand);
    v.field("babyHandDiaper", babyHandDiaper);
    v.field("babyWashRooom", babyWashRooom);
    v.field("babyWashRooom2", babyWashRooom2);
    v.field("babyMatrix", babyMatrix);
    v.field("soapHand", soapHand);
    v.field("tubeBabyHand", tubeBabyHand);
    // The position in this list is the clothes id, which SetClothId saves. Reordering the outfits
    // would dress the baby differently for an id saved earlier.
    v.field("babyClothes", babyClothes);
    v.field("washingmachine", washingmachine);
    v.field("soap2Plate", soap2Plate);
    v.field("tubfillShower", tubfillShower);
    v.field("sponge_plate", sponge_plate);
    v.field("baby_ut", baby_ut);
    v.field("babyAnimWashroom2", babyAnimWashroom2);
    v.field("hose1", hose1);
    v.field("plate_dirty_texture", plate_dirty_texture);
    v.field("plate_soapy_texture", plate_soapy_texture);
    v.field("plate_clean_texture", plate_clean_texture);
    v.field("sponge_hand", sponge_hand);
    v.field("plate_soap", plate_soap);
    v.field("plate_wash", plate_wash);
    v.field("plate_hand_right", plate_hand_right);
    // Shares current_plate_id with plates_on_stand: PlateWashPickup hides entry i here, then
    // PlateStandPickup shows entry i there and raises the index. The length of the stand's list
    // decides when the level ends, so both lists should describe the same plates in the same
    // order.
    v.field("plates_for_wash", plates_for_wash);
    v.field("plates_on_stand", plates_on_stand);
    v.field("tapWater", tapWater);
    // A fill rate for the bar: at the default of 0.5 per second, an empty bar is full after 2
    // seconds.
    v.field("washSpeed", washSpeed);
    // Guidance and poses.
    v.field("levelPaths", levelPaths);
    v.field("miniMap", miniMap);
    v.field("mapObject", mapObject);
    v.field("handsAnim", handsAnim);
    v.field("hands", hands);
    v.field("hands_body", hands_body);
    v.field("prevFpsPosition", prevFpsPosition);
    // Chore poses are picked by their position in this list, so inserting one in the middle shifts
    // the id of each pose after it.
    v.field("fpsAnimTransforms", fpsAnimTransforms);
    v.field("drawerItemHolder", drawerItemHolder);
    // Timed chores.
    v.field("ProgressPanel", ProgressPanel);
    v.field("progressbar", progressbar);
    v.field("progressText", progressText);
    v.field("progressImage", progressImage);
    v.field("pStartColor", pStartColor);
    v.field("pEndColor", pEndColor);
    v.field("poopBar", poopBar);
    v.field("poopText", poopText);
    v.field("poopProgress", poopProgress);
    v.field("healthBar", healthBar);
    v.field("healthText", healthText);
    v.field("healthProgress", healthProgress);
    v.field("CFCanvas", CFCanvas);
    v.field("tubWater", tubWater);
    // The props of the reset and the set-ups.
    v.field("faceCollider", faceCollider);
    // Like faceCollider, this is a game object rather than a collider, which is why PowderPickup
    // switches it through EnableCollider.
    v.field("diapperCollider", diapperCollider);
    v.field("diapperCrib", diapperCrib);
    v.field("dustbin", dustbin);
    v.field("mugHand", mugHand);
    v.field("diapper1", diapper1);
    v.field("diapper2", diapper2);
    v.field("diapper3", diapper3);
    v.field("powder", powder);
    v.field("choosniKitchen", choosniKitchen);
    v.field("feederKitchen", feederKitchen);
    v.field("roomToys", roomToys);
    v.field("clothesWardrobe", clothesWardrobe);
    v.field("clothesHand", clothesHand);
    v.field("school_bus", school_bus);
    v.field("jelly_jar", jelly_jar);
    v.field("butter_jar", butter_jar);
    v.field("toast1", toast1);
    v.field("toast2", toast2);
    v.field("toaster", toaster);
    v.field("jam_fridge", jam_fridge);
    v.field("breads_plate", breads_plate);
    v.field("bag_room", bag_room);
    v.field("kid_clothes_wardrobe", kid_clothes_wardrobe);
    v.field("remote_tv_room", remote_tv_room);
    v.field("tv_bedroom", tv_bedroom);
    v.field("milkKitchen", milkKitchen);
    // A plain position, not a scene object. The defaults of the two milk positions differ only in
    // z, by 0.24.
    v.field("milk_pos_1", milk_pos_1);
    v.field("milk_pos_2", milk_pos_2);
    v.field("cerilacPack", cerilacPack);
    v.field("bowlFridge", bowlFridge);
    v.field("napkin", napkin);
    v.field("cup1Table", cup1Table);
    v.field("cup2Table", cup2Table);
    v.field("cofeePack", cofeePack);
    v.field("coffeeMug", coffeeMug);
    v.field("ovenStart", ovenStart);
    v.field("objectOven", objectOven);
    v.field("chickenFridge", chickenFridge);
    v.field("chickenTable", chickenTable);
    // Used before plates_for_wash: the washing point refuses a use until all_plates_soaped is
    // true.
    v.field("plates_for_soap", plates_for_soap);
    // PlayFireExtinguisher picks the fire by current_plate_id, the counter the plates also use.
    // fireParticles follows the order of this list, so a fire added here needs its flame at the
    // same position there.
    v.field("fireObjects", fireObjects);
    v.field("foods", foods);
    v.field("sponge", sponge);
    v.field("plate_stand", plate_stand);
    v.field("fire_extinguisher", fire_extinguisher);
    v.field("tub", tub);
    v.field("tubeWashroom", tubeWashroom);
    v.field("swimtube_tub", swimtube_tub);
    v.field("showerWashroom", showerWashroom);
    v.field("soapWashroom", soapWashroom);
    v.field("shampooWashroom", shampooWashroom);
    v.field("dustTray", dustTray);
    v.field("cleaning_machine", cleaning_machine);
    v.field("music_phone", music_phone);
    v.field("basket", basket);
    v.field("basketWashroom", basketWashroom);
    v.field("babyPoops", babyPoops);
    v.field("dustTrayPoops", dustTrayPoops);
    v.field("babyRoomClothes", babyRoomClothes);
    v.field("basketClothes", basketClothes);
    v.field("handWashClothes", handWashClothes);
    v.field("kid_hi_trigger_object", kid_hi_trigger_object);
    v.field("mom_enter_garage_1", mom_enter_garage_1);
    v.field("mom_enter_garage_2", mom_enter_garage_2);
    v.field("kid_table", kid_table);
    // The remaining groups list their own fields in these methods. They receive the same visitor,
    // so their names must not clash with those above, and a scene reference added to a group has
    // to be added to its method to be visited.
    VisitRoutineFields(v);
    VisitFeeding(v);
    VisitBathing(v);
    VisitKitchen(v);
    VisitToyFields(v);
    VisitResetProps(v);
}
