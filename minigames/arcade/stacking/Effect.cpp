/*
 * Flies a caught item onto the carrier's back. catchEffect records the start; Update then lifts
 * the item for 0.1 s, lets SecondStage choose its carried scale and goal, and chases that goal
 * until Attach parents the item to the back and removes this component. One set of scale fields
 * serves both stages, and SecondStage resets it for items found in kStages.
 */
#include "minigames/arcade/stacking/Effect.h"

#include <algorithm>
#include <string_view>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Time.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ReferenceManager.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(Effect)

namespace {
constexpr float kRiseTime = 0.1f, kRiseHeight = 3, kShrinkTime = 0.4f, kSecondTime = 0.3f;
constexpr float kSpinPerSecond = 180 / 0.4f;

bool Holds(const std::string& name, std::string_view fragment) { return name.find(fragment) != std::string::npos; }

// The second stage's table, first match wins: the attach threshold, the carried scale, and
// whether the stage ends by letting the item attach. The toy's row never does.
struct Stage {
    std::string_view fragment;
    float minScale;
    int scaleEntry;  // into the reference manager's scales, or -1 for `uniform`
    float uniform;
    bool setsSecondFlag;
};
constexpr Stage kStages[] = {
    {"Lego", 0.45f, 1, 0, false}, {"Doll", 0.45f, 1, 0, false}, {"Teddy", 0.45f, 1, 0, false},
    {"Cotton", 1.4f, 2, 0, true}, {"Diaper", 1.1f, 0, 0, true}, {"Metal", 0.81f, -1, 0.8f, false},
    {"Drone", 0.7f, -1, 0.8f, false}, {"Skateboard", 0.8f, -1, 0.75f, false},
};
}  // namespace

void Effect::catchEffect(wm::Transform* backHolder, PlayerManager* carrier) {
    // Only the first catch counts, so a later call cannot hand an item in flight to another
    // carrier.
    if (oneTime) return;
    oneTime = true;
    playerManager_ = carrier;
    back_ = backHolder;
    age_ = 0;
    riseFrom_ = transform()->position();
    scaleFrom_ = transform()->localScale();
    const std::string& name = gameObject()->name();
    scaleTo_ = Holds(name, "Diaper") ? glm::vec3(0.8f) : Holds(name, "Lego") ? glm::vec3(0.3f) : scaleFrom_;
    scaleStart_ = 0;
    scaleTime_ = kShrinkTime;
}

void Effect::Scale(float t) {
    // A zero time counts as finished, which avoids a division by zero. A diaper at scale 1 heads
    // for 0.8 over 0.4 s, so at 0.1 s it is at 0.95.
    const float f = scaleTime_ > 0 ? std::clamp((t - scaleStart_) / scaleTime_, 0.0f, 1.0f) : 1.0f;
    transform()->SetLocalScale(scaleFrom_ + (scaleTo_ - scaleFrom_) * f);
}

void Effect::SecondStage() {
    inSecondStage_ = true;
    const std::string& name = gameObject()->name();
    const auto* refs = ReferenceManager::Instance();
    for (const Stage& s : kStages) {
        if (!Holds(name, s.fragment)) continue;
        minScaleValue = s.minScale;
        // Starts from the current scale, since the rise ends before the 0.4 s shrink does; an item
        // matching no row goes on with that first shrink.
        scaleFrom_ = transform()->localScale();
        scaleTo_ = s.scaleEntry < 0 ? glm::vec3(s.uniform) : refs ? refs->ScaleOf(s.scaleEntry) : glm::vec3(1);
        scaleStart_ = age_;
        scaleTime_ = kSecondTime;
        setsSecondFlag_ = s.setsSecondFlag;
        // Cleared so that Update sets it again once 0.3 s have passed; until then these items
        // cannot attach.
        if (setsSecondFlag_) startfollow2 = false;
        break;
    }
    if (playerManager_) finalPosition = playerManager_->GetLastStackObjectPosition();
    startFollow = true;
}

void Effect::Update() {
    if (!oneTime || !playerManager_) return;
    const float dt = wm::Time::deltaTime();
    age_ += dt;
    Scale(age_);
    // Items whose row sets the flag stop spinning when their scaling ends; the others turn until
    // they attach.
    const bool spinning = !(setsSecondFlag_ && startfollow2);
    if (spinning) transform()->Rotate(glm::vec3(kSpinPerSecond * dt));
    if (!inSecondStage_) {
        const glm::vec3 top = {riseFrom_.x, playerManager_->transform()->position().y + kRiseHeight, riseFrom_.z};
        transform()->SetPosition(riseFrom_ + (top - riseFrom_) * std::min(age_ / kRiseTime, 1.0f));
        if (age_ >= kRiseTime) SecondStage();
        return;
    }
    if (setsSecondFlag_ && age_ - scaleStart_ >= kSecondTime) startfollow2 = true;  // the tween's end
    if (!startFollow || !finalPosition) return;
    const glm::vec3 p = transform()->position();
    // The goal's position is read afresh each frame because it can move with the carrier; the
    // clamp keeps a long frame from overshooting it.
    transform()->SetPosition(p + (finalPosition->position() - p) * std::clamp(speed * dt, 0.0f, 1.0f));
    if (transform()->localScale().x < minScaleValue && startfollow2) Attach();
}

void Effect::Attach() {
    startFollow = false;
    if (auto* box = GetComponent<wm::BoxCollider>()) wm::Destroy(box);
    // Only the goal's local x and y are taken over, with z at 0, and they are applied in the space
    // of the new parent.
    const glm::vec3 cell = finalPosition->localPosition();
    transform()->SetParent(back_ ? back_.get() : playerManager_->transform(), false);
    transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
    transform()->SetLocalPosition({cell.x, cell.y, 0});
    wm::Destroy(this);
}

}  // namespace DiaperGame
