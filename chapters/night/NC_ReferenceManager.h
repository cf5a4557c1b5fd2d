#pragma once
// The night scene's reference holder: the player, cameras, guidance objects and the run-time
// flags every night script reads.

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "chapters/common/CategoryOjbects.h"
#include "core/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace wm {
class GameObject;
class Texture;
}

class NC_ReferenceManager : public Singleton<NC_ReferenceManager> {
    WM_COMPONENT(NC_ReferenceManager, Singleton<NC_ReferenceManager>)
public:
    void visit(wm::FieldVisitor& v) override;

    using Obj = wm::Ref<wm::GameObject>;
    Obj fpsCamera;  // the player's camera; its first child pulses the glow
    Obj fpsPlayer, weaponCamera, levelManager, mapObject, miniMap, footSteps, hintButton, msg_box;
    wm::Ref<wm::Text> currentTaskMsg, game_finsh_d_msg_text;
    Obj hands, grannyHands, particlesCamera;
    std::vector<std::string> images;  // the use button's icons
    std::vector<Obj> highlightedObjects;
    std::vector<glm::vec3> fps_start_positions;
    std::vector<float> fps_start_rotations;
    int previous_glow_id = -1;
    int previousLevelPathId = -1;
    std::array<int, 5> previousLevelPathIds{-1, -1, -1, -1, -1};
    bool show_footsteps = false;
    bool has_hand_item = false;
    bool isRetrying = false;
    bool isPaused = false, wasError = false, chating_done = false, is_game_over = false;
    bool isGettingMoreTime = false, isTryingToLoadAd = false, is_start_baby_cry = false;
    int hasRated = 0;
    int gameOverCounter = 0, moreTimeCounter = 0;
    bool reset_kid_direction = false;
    glm::quat kid_current_direction{1, 0, 0, 0};

    // What the level scripts, items and the baby read.
    Obj hand_item, hands_body, baby, baby2, active_kid, wardrobe_dr, diapperCrib, handTransform, hose1;
    Obj ik_object, ik_object_baby;
    Obj mgTargetObj;  // the sort game's start spot
    wm::Ref<wm::Animator> handsAnim, drawerAnim, fridgeAnim2;
    wm::Ref<wm::Transform> prevFpsPosition;  // the pose holder of a scripted move
    bool isWashable = false, isWashed = false;
    int washing_id = 0;
    std::string hand_d_texture1, hand_d_texture2;
    std::vector<CategoryOjbects> store_models, mother_store_models;
    std::vector<std::string> baby_eyes;
    std::vector<wm::Color> baby_hair_color, baby_skin_color;
    Obj Floating_JoyStick;  // the vacuum chore's floating stick

    static inline bool is_stop_rotation = false;
    static inline const glm::vec3 baby_cry_rotation{-74, 90, 0};
    static inline const glm::vec3 baby_idle_rotation{-82, 90, 0};
};
