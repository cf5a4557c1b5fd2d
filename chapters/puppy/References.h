#pragma once
// The puppy scene's holder: every scene object, dialog and canvas the chapter uses, the
// per-level times and player poses, the chapter's counters and the store models. Other code
// asks whether it exists to know the puppy scene is loaded.

#include <string>
#include <vector>

#include "chapters/common/CategoryOjbects.h"
#include "core/Singleton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/resources/Texture2D.h"
#include "engine/ui/Text.h"

namespace wm {
class GameObject;
}

class References : public Singleton<References> {
    WM_COMPONENT(References, Singleton<References>)
public:
    using Object = wm::Ref<wm::GameObject>;
    void visit(wm::FieldVisitor& v) override;

    // Child k of levelsParent[L]: stage k of level L; null when the scene lacks it.
    wm::GameObject* Stage(int level, int k) const;
    // Child `index` of a hand holder.
    static wm::GameObject* Slot(const Object& holder, int index);
    // Every in-hand model of the right hand hidden.
    void EmptyRightHand() const;

    Object ItemInHandParent, ItemLeftHandParent;
    std::vector<Object> levelsParent;
    Object dogFoodParticleInHand;
    wm::Ref<wm::Animator> handAnimator;
    Object weaponCamera, player, playerCamera, touchTrackPad;
    Object dog;
    Object throwAblePot, potThrowBtn;
    Object instructionText;
    Object DogInjuredCam;
    Object Medikit;
    Object pickAblePati;
    Object playerJoyStick;
    Object appledPati, appledCotton;
    Object boxPati, boxCotton;
    Object dogWound;
    Object throwAbleBone, boneThrowBtn;
    Object level5Particles, level5PlacedItems;
    std::vector<Object> level5PlacedItemHolder, level5PickableItems;
    Object mapPoint;
    Object bandageBtn;
    Object throwBonePoint;
    Object dogEatingModel;
    int MaxCompletedLevel = 0;
    Object msgCanvas;
    Object level_panel;
    Object complete_dialog, pause_dialog, game_over_dialog, times_up_dialog, reward_dialog, rate_dialog, skip_dialog,
        msg_dialog, network_dialog, loading_dialog, retry_dialog, hint_dialog, more_games_dialog;
    std::vector<float> levels_time;
    wm::Ref<wm::Text> dialogTitleTxt, msgTxt, msgTxt_complete, currentTaskMsg;
    int gameOverCounter = 0;
    bool isGameOvered = false;
    Object btn_skip;
    bool is_current_level_completed = false;
    int moreTimeCounter = 0;
    bool isRetrying = false, isGettingMoreTime = false, isTryingToLoadAd = false;
    int rateIncrimentor = 0, next_ratePoint = 5, hasRated = 0;
    Object hintButton;
    Object CFCanvas;
    Object fpsCamera;  // the first-person camera; its first child pulses the glow
    Object canvas_cf, canvas_mini_map, canvas_fps, canvas_particles, particlesCamera;
    int maxLevelNo = 5;
    bool is_ad_giving_reward = false;
    Object footSteps;
    wm::Ref<wm::Text> game_finsh_d_msg_text;
    std::vector<glm::vec3> fps_positions;
    std::vector<float> fps_rotations;
    bool has_bone_in_hand = false;
    wm::Ref<wm::Animator> ward_anim1, ward_anim2;
    Object poop_pot;
    std::vector<CategoryOjbects> store_models, mother_store_models;
    // The baby's looks by store choice: eye textures, hair and skin colours.
    std::vector<std::shared_ptr<wm::Texture2D>> baby_eyes;
    std::vector<wm::Color> baby_hair_color, baby_skin_color;
};
