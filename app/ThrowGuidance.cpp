/*
 * Plays the throw game one frame at a time by feeding touches from a single finger. Each step
 * picks a target, predicts where it will be when the throw arrives, and drags the finger until the
 * aim's angles match; lifting the finger then throws. The finger's position, the count of steady
 * frames and the target's last position carry over between steps, and lifting clears the last two.
 */
#include "app/ThrowGuidance.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/VariableConstants.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TouchLookPad.h"
#include "minigames/throw/GameManager.h"
#include "minigames/throw/MonsterController.h"
#include "minigames/throw/MoveThePlayer.h"
#include "minigames/throw/OpponentController.h"
#include "minigames/throw/OpponentsgroupManager.h"
#include "minigames/throw/ReferenceManager.h"
#include "minigames/throw/ThrowWeaponController.h"
#include "minigames/throw/TouchCtrl.h"
#include "minigames/throw/UiManager.h"

namespace wm {

namespace {
using namespace ThrowGame;

constexpr int kAimFinger = 9;        // not the finger the autoplayer taps buttons with
constexpr float kMaxPixels = 40;     // the most the finger moves in one frame
constexpr float kOnTarget = 0.75f;   // degrees of aim error it throws at
constexpr int kSteadyFrames = 2;     // on target this long before the finger lifts
// A drag turns the aim a frame or two later: a part of the error a frame does not overshoot.
constexpr float kGain = 0.3f;

struct Angles {
    float yaw, pitch;  // degrees; pitch down is positive
};

// The direction `v` as the rig sees it.
Angles AnglesOf(const glm::vec3& v, const glm::quat& rig) {
    // Undoing the rig's rotation puts straight ahead on +z: a local (1, 0, 1) gives a yaw of 45
    // degrees, and a local (0, 1, 1) a pitch of -45.
    const glm::vec3 local = glm::inverse(rig) * v;
    return {glm::degrees(std::atan2(local.x, local.z)),
            glm::degrees(std::atan2(-local.y, glm::length(glm::vec2(local.x, local.z))))};
}

// A missing UI, reticle or image counts as not green, so no throw is made on it.
bool ReticleGreen() {
    auto* ui = UiManager::Instance();
    auto* reticle = ui && ui->aimIdleImg ? ui->aimIdleImg->GetComponent<Image>() : nullptr;
    return reticle && reticle->color.g > 0.9f && reticle->color.r < 0.1f;
}

// Zero means no usable pad was found, and Step then leaves the finger where it is.
float PadSensitivity() {
    for (auto* pad : World::FindObjectsOfType<TouchLookPad>())
        if (pad->isActiveAndEnabled() && pad->sensitivity > 0) return pad->sensitivity;
    return 0;
}
}  // namespace

bool ThrowGuidance::Running() { return ThrowGame::GameManager::Instance() != nullptr; }

void ThrowGuidance::Reset() {
    // The lift has to come before the wipe: it sends the end of the touch only while down_ is set,
    // so clearing the fields first would leave the finger pressed.
    Lift();
    *this = ThrowGuidance();
}

// `target` is written only when a candidate is found. Without a weapon or a current group the
// search goes straight to the bosses.
bool ThrowGuidance::PickTarget(glm::vec3& target) {
    auto* weapon = ThrowWeaponController::Instance();
    const glm::vec3 from = weapon ? weapon->transform()->position() : glm::vec3(0);
    bool found = false;
    float best = 1e9f;
    auto* group = weapon && weapon->currentGroup ? weapon->currentGroup->gameObject()->GetComponent<OpponentsgroupManager>()
                                                 : nullptr;
    if (group)
        for (const auto& enemy : group->aliveEnemies) {
            auto* o = enemy ? enemy->gameObject()->GetComponent<OpponentController>() : nullptr;
            // An opponent may still be listed as alive while its own flag or its object says
            // otherwise, so all three are checked.
            if (!o || !o->alive || !o->gameObject()->activeInHierarchy()) continue;
            const glm::vec3 at = o->transform()->position();
            if (const float d = glm::distance(at, from); d < best) {
                best = d;
                target = at;
                found = true;
            }
        }
    if (found) return true;
    for (auto* boss : World::FindObjectsOfType<MonsterController>()) {
        // The first boss with health above the dead mark and a force point is taken; distance
        // plays no part here.
        if (boss->healthFill() <= ThrowWeaponController::kDeadFill || !boss->forcePoint) continue;
        target = boss->forcePoint->transform()->position();
        return true;
    }
    return false;
}

void ThrowGuidance::Drag(const glm::vec2& pixels) {
    // The clamped position is what is stored, so travel past the edge is dropped and the next drag
    // starts from the edge. On a screen 1080 wide, x stays within 1 to 1079.
    finger_ += pixels;
    finger_.x = std::clamp(finger_.x, 1.0f, static_cast<float>(Screen::width()) - 1);
    finger_.y = std::clamp(finger_.y, 1.0f, static_cast<float>(Screen::height()) - 1);
    Input::FeedTouch(kAimFinger, TouchPhase::Moved, finger_);
}

void ThrowGuidance::Lift() {
    // Makes the lift harmless on the exit paths that call it every frame: no touch end is sent for
    // a finger that is not down.
    if (!down_) return;
    Input::FeedTouch(kAimFinger, TouchPhase::Ended, finger_);
    down_ = false;
    steadyFrames_ = 0;
    // The next aim may be at another target or much later, so its speed must not be worked out
    // from this position.
    haveLast_ = false;
}

std::string ThrowGuidance::Step() {
    auto* manager = ThrowGame::GameManager::Instance();
    auto* ui = UiManager::Instance();
    auto* weapon = ThrowWeaponController::Instance();
    auto* refs = ReferenceManager::Instance();
    if (!manager || !ui || !weapon || !refs) return {};
    if (ui->LevelFailScreen && ui->LevelFailScreen->activeInHierarchy()) {
        Lift();
        return "the throw game's fail screen '" + ui->LevelFailScreen->path() + "' is showing";
    }
    if (!VariableConstants::IS_MINIGAME_POPUP_CLOSE || manager->levelCompleted) {
        Lift();
        return {};
    }
    // A rig without a walker counts as standing still.
    auto* walker = MoveThePlayer::OfRig();
    const bool busy = weapon->move || weapon->isAttacking || weapon->movementLocked || (walker && walker->move);
    glm::vec3 target;
    // PickTarget comes last because it fills `target`, which is used only if the whole test falls
    // through.
    if (busy || !weapon->aimtarget || !refs->FPS || !PickTarget(target)) {
        Lift();
        return {};
    }
    // The target's walk or sway while the diaper flies there.
    const float dt = std::max(Time::deltaTime(), 1e-4f);
    // With no earlier position the speed is taken as zero. A target that moved 0.05 units in a
    // frame of 1/60 s has a speed of 3 units a second.
    const glm::vec3 velocity = haveLast_ ? (target - lastTarget_) / dt : glm::vec3(0);
    lastTarget_ = target;
    haveLast_ = true;
    const glm::vec3 hand = weapon->transform()->position();
    constexpr float kReleaseSeconds = 3.0f / 60;  // from the lift to the diaper leaving the hand
    // At a distance of 10 and a throw speed of 20 this is 0.05 + 0.5 = 0.55 s, so a target moving
    // at 2 units a second is led by 1.1 units. The floor of 0.1 keeps a zero speed from dividing
    // by zero.
    const float flight = kReleaseSeconds + glm::distance(target, hand) / std::max(weapon->weaponThrowSpeed, 0.1f);
    const glm::vec3 lead = target + velocity * flight;
    if (!down_) {
        // The press takes a frame of its own and dragging starts on the next one. The target's
        // position is already stored by now, so that next frame has a speed to work with.
        finger_ = {Screen::width() * 0.5f, Screen::height() * 0.45f};
        Input::FeedTouch(kAimFinger, TouchPhase::Began, finger_);
        down_ = true;
        return {};
    }
    const glm::quat rig = refs->FPS->rotation();
    // Both directions are taken from the hand and in the rig's frame, so their angles can be
    // subtracted.
    const Angles now = AnglesOf(weapon->aimtarget->position() - hand, rig);
    const Angles want = AnglesOf(lead - hand, rig);
    const float dYaw = want.yaw - now.yaw, dPitch = want.pitch - now.pitch;
    if (std::abs(dYaw) < kOnTarget && std::abs(dPitch) < kOnTarget && ReticleGreen()) {
        if (++steadyFrames_ >= kSteadyFrames) Lift();  // the lift throws
        return {};
    }
    // Any frame off target starts the count again, so the steady frames have to be consecutive.
    steadyFrames_ = 0;
    auto* aim = TouchCtrl::OnAimPivot();
    const float perPixel = PadSensitivity() * (aim ? aim->sensitivity : 0) * dt;  // degrees a pixel
    if (perPixel <= 0) return {};
    // With a yaw error of 10 degrees and 0.05 degrees a pixel, 0.3 * 10 / 0.05 asks for 60 pixels
    // and the clamp allows 40. The vertical part is negated because pitch grows downward, so a
    // target below the aim moves the finger toward smaller y.
    const glm::vec2 pixels(std::clamp(kGain * dYaw / perPixel, -kMaxPixels, kMaxPixels),
                           std::clamp(-kGain * dPitch / perPixel, -kMaxPixels, kMaxPixels));
    Drag(pixels);
    return {};
}

}  // namespace wm
