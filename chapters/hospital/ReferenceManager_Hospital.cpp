// The hospital controller's fields, the list of its method tables, its statics and the check
// of the scene's level data. The level machine is instantiated here for the hospital.

#include "chapters/hospital/ReferenceManager_Hospital.h"

#include <string>

#include "chapters/common/ChapterFlow.ipp"
#include "chapters/common/SceneCheck.h"
#include "core/LevelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectSerializer.h"
#include "engine/core/StaticReset.h"

WM_REGISTER_COMPONENT(ReferenceManager_Hospital)

template class ChapterFlow<ReferenceManager_Hospital>;

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation;
// nothing reads the value, hence maybe_unused.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("ReferenceManager_Hospital", [] { ReferenceManager_Hospital::ResetStatics(); });

// What the levels' scripts need of the scene: the level count, the start poses, the car's
// poses, the carry cot's poses and the glow targets the staging lights.
constexpr int kLevels = 10;
// A minimum for the start poses, one more than the ten levels. The car drives read entries 1 and 4
// of the same list when they set the player down.
constexpr size_t kStartPoses = 11;
// The drives index the car poses from 0 to 3, so fewer than four would leave a drive without its
// start or its parking place.
constexpr size_t kCarPoses = 4;
constexpr size_t kCotPoses = 2;
constexpr size_t kGlows = 5;
}  // namespace

// These statics belong to the class and outlive any one controller, so a new scene would otherwise
// inherit them. The values repeat the initialisers in the header; change both together.
void ReferenceManager_Hospital::ResetStatics() {
    currentLevel = 0;
    MaxCompletedLevel = 0;
    is_stop_rotation = false;
}

// The shared level machine's methods go in first, then the controller's own, one group per
// concern. Timed calls such as Invoke("TurnOnCarCamera", 0.7f) reach their method by the name
// bound here, so a new timed method needs an entry in one of these groups.
void ReferenceManager_Hospital::BindMethods(wm::MethodTable& t) {
    ChapterFlow::BindMethods(t);
    BindStartMethods(t);
    BindLevelMethods(t);
    BindChatMethods(t);
    BindCarMethods(t);
    BindFailureMethods(t);
}

// Hands the visitor each scene-set field with its name. The strings repeat the members' spelling,
// odd forms such as "cot_positons" included, and the scene data must use the same spelling.
// Run-time flags such as isPaused or is_car_driving are left out and start from their
// initialisers.
void ReferenceManager_Hospital::visit(wm::FieldVisitor& v) {
    v.field("levelManager", levelManager);
    v.field("maxLevelNo", maxLevelNo);
    // Unlike gameOverCounter and hasRated, declared beside it, this counter is visited.
    v.field("moreTimeCounter", moreTimeCounter);
    v.field("store_models", store_models);
    v.field("baby_hand", baby_hand);
    v.field("baby_hand_left", baby_hand_left);
    v.field("doctor_chair", doctor_chair);
    v.field("fpsPlayer", fpsPlayer);
    v.field("fpsCamera", fpsCamera);
    v.field("weaponCamera", weaponCamera);
    v.field("hands", hands);
    v.field("car_camera", car_camera);
    v.field("doctor_room_camera", doctor_room_camera);
    v.field("particlesCamera", particlesCamera);
    // Positions and rotations are parallel lists: the same index in both makes one start pose, the
    // rotation being the yaw in degrees. Insert or remove entries in both at once.
    v.field("fps_start_positions", fps_start_positions);
    v.field("fps_start_rotations", fps_start_rotations);
    v.field("canvas_cf", canvas_cf);
    v.field("canvas_mini_map", canvas_mini_map);
    v.field("canvas_progress", canvas_progress);
    v.field("canvas_dialog", canvas_dialog);
    v.field("canvas_particles", canvas_particles);
    v.field("canvas_fps", canvas_fps);
    v.field("CFCanvas", CFCanvas);
    v.field("msg_box", msg_box);
    v.field("btnUse", btnUse);
    v.field("hintButton", hintButton);
    v.field("footSteps", footSteps);
    v.field("mapObject", mapObject);
    v.field("miniMap", miniMap);
    // The fader carries the animator that gets the "isFading" trigger; the canvas after it is what
    // the drives show before a fade and OnFadingEnd hides.
    v.field("screan_fader", screan_fader);
    v.field("canvas_screen_fader", canvas_screen_fader);
    v.field("coins_manager", coins_manager);
    v.field("images", images);
    v.field("currentTaskMsg", currentTaskMsg);
    v.field("game_finsh_d_msg_text", game_finsh_d_msg_text);
    v.field("highlightedObjects", highlightedObjects);
    v.field("baby", baby);
    v.field("baby2", baby2);
    v.field("active_kid", active_kid);
    v.field("doctor", doctor);
    v.field("nurse", nurse);
    v.field("receptionist", receptionist);
    v.field("granny_ai_obj", granny_ai_obj);
    // car1 is the car that is posed and driven. car2 and car3 are the ones whose back door
    // CloseBackDoorNow shuts, car3 just in the drive to the hospital and while it is active.
    v.field("car1", car1);
    v.field("car2", car2);
    v.field("car3", car3);
    v.field("garage_gate", garage_gate);
    v.field("house_exterior", house_exterior);
    v.field("baby_in_carry_cot", baby_in_carry_cot);
    v.field("baby_in_carry_cot_hospital", baby_in_carry_cot_hospital);
    v.field("baby_in_weight_machin", baby_in_weight_machin);
    v.field("baby_on_bed", baby_on_bed);
    v.field("baby_on_bed2", baby_on_bed2);
    v.field("carry_cot_hand", carry_cot_hand);
    v.field("carry_cot_dr", carry_cot_dr);
    v.field("carry_cot_hospital", carry_cot_hospital);
    v.field("carry_cot_in_car", carry_cot_in_car);
    v.field("carry_cot_in_car_hospital", carry_cot_in_car_hospital);
    v.field("toy_hand", toy_hand);
    v.field("toy_doctor_room", toy_doctor_room);
    v.field("toy_dr_hand", toy_dr_hand);
    v.field("toy_baby_hand", toy_baby_hand);
    v.field("toy_baby_hand_dr_room", toy_baby_hand_dr_room);
    v.field("toy_baby_in_carry_cot", toy_baby_in_carry_cot);
    v.field("flash_room", flash_room);
    v.field("flash_dr_hand", flash_dr_hand);
    v.field("flash_light", flash_light);
    v.field("stethoscop_dr_hand", stethoscop_dr_hand);
    v.field("stethoscop_dr_neck", stethoscop_dr_neck);
    v.field("stetho_hand_obj", stetho_hand_obj);
    v.field("stetho_hand_obj_2", stetho_hand_obj_2);
    v.field("injection_dr_hand", injection_dr_hand);
    v.field("injection_room", injection_room);
    v.field("injection_dr_hand_left", injection_dr_hand_left);
    v.field("cotton_room", cotton_room);
    v.field("cotton_dr_hand", cotton_dr_hand);
    v.field("cotton_dr_hand_left", cotton_dr_hand_left);
    v.field("pencil_dr_hand", pencil_dr_hand);
    v.field("drops_dr_hand", drops_dr_hand);
    v.field("drops_dr_room", drops_dr_room);
    v.field("door_dctr_room", door_dctr_room);
    v.field("drop_hand", drop_hand);
    v.field("drop_room", drop_room);
    v.field("drops_in_car", drops_in_car);
    v.field("drop_in_cot_dr", drop_in_cot_dr);
    v.field("drop_in_cot_hospital", drop_in_cot_hospital);
    v.field("drop_in_cot_hand", drop_in_cot_hand);
    v.field("recipt_hand", recipt_hand);
    v.field("recipt_hospital", recipt_hospital);
    v.field("recipt_nurse_hand", recipt_nurse_hand);
    v.field("recipt_nurse_room", recipt_nurse_room);
    v.field("recipt_receptionist_hand", recipt_receptionist_hand);
    v.field("kid_drop", kid_drop);
    v.field("kid_drop_nurs_hand", kid_drop_nurs_hand);
    v.field("drop_particles", drop_particles);
    v.field("kid_drop_particles", kid_drop_particles);
    v.field("keys_hand", keys_hand);
    v.field("file_hand", file_hand);
    v.field("mom_kidsroom_collider1", mom_kidsroom_collider1);
    v.field("mom_kidsroom_collider2", mom_kidsroom_collider2);
    v.field("ik_object", ik_object);
    // The order carries meaning. Entry 0 is the start and 3 the parking place of the drive to the
    // hospital; 1 is the start and 2 the parking place of the drive home.
    v.field("carPositions", carPositions);
    v.field("cot_positons", cot_positons);
    v.field("houseReletadObjects", houseReletadObjects);
    v.field("marketRelatedObjects", marketRelatedObjects);
    v.field("baby_weight_chat_d_trigger", baby_weight_chat_d_trigger);
    v.field("baby_checkup_chat_d_trigger", baby_checkup_chat_d_trigger);
    v.field("baby_checkup_chat_d_trigger_2", baby_checkup_chat_d_trigger_2);
    v.field("baby_injection_chat_d_trigger", baby_injection_chat_d_trigger);
    v.field("baby_medicine_chat_d_trigger", baby_medicine_chat_d_trigger);
    v.field("kid_checkup_trigger", kid_checkup_trigger);
    v.field("dialog_chatings", dialog_chatings);
    v.field("Next_Dialog_Button", Next_Dialog_Button);
    v.field("Dialog_Text", Dialog_Text);
    // The trailing underscore is part of the name here, though the field is public and set by the
    // scene.
    v.field("Dialog_System_Manager_", Dialog_System_Manager_);
}

// Compares the scene's lists with the constants above and checks the references that must be set.
// It is const and changes nothing; the counts are minimums, so three car poses are a gap while
// five are enough.
void ReferenceManager_Hospital::CheckScene() const {
    using namespace scene_check;
    // The prefix carries the object's name, so a message leads straight to the controller in the
    // scene that has the gap.
    const std::string where = "ReferenceManager_Hospital on '" + gameObject()->name() + "': ";
    CheckLevels(*this, where, kLevels, kStartPoses);
    AtLeast(where, carPositions.size(), kCarPoses, "car poses");
    AtLeast(where, cot_positons.size(), kCotPoses, "carry-cot poses");
    AtLeast(where, highlightedObjects.size(), kGlows, "glow targets");
    // Just these six references are demanded. Others, such as car3 and weaponCamera, may be empty,
    // which is why the car code tests them before use. The strings label the references in the
    // message.
    Required(where, {{"fpsPlayer", fpsPlayer}, {"fpsCamera", fpsCamera}, {"car1", car1}, {"baby", baby},
                     {"doctor", doctor}, {"nurse", nurse}});
}
