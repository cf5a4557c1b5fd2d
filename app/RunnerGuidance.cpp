/*
 * Plays the runner levels and the arcade mini-games by itself. Each Step looks at the scene and
 * returns a button to tap, an error or the finished result, while steering goes straight to Input
 * as a dragging finger or the joystick. The first Step of a game picks its kind and notes the
 * coins and keys; the last one answers with what was gained. Step must be called again and again,
 * since the held finger, the chosen pile or cot and the timers carry over from one call to the
 * next.
 */
#include "app/RunnerGuidance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/VariableConstants.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/input/DragTranslate.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiQuery.h"
#include "minigames/arcade/MGUIController.h"
#include "engine/core/World.h"
#include "minigames/arcade/runner/BoxOpenController.h"
#include "minigames/arcade/runner/CoinController.h"
#include "minigames/arcade/runner/DiamondController.h"
#include "minigames/arcade/runner/KeyController.h"
#include "minigames/arcade/runner/MainPlayer.h"
#include "minigames/arcade/runner/ObstacleController.h"
#include "minigames/arcade/runner/UIManager.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/stacking/CarrierMover.h"
#include "minigames/arcade/stacking/CotManager.h"
#include "minigames/arcade/stacking/CotsGameManger.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"
#include "minigames/arcade/stacking/StackInput.h"
#include "minigames/arcade/stacking/StackInputCot.h"
#include "minigames/arcade/waterslide/GameController.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace wm {

namespace {
using VC = VariableConstants;

// A visible, interactable button that reads exactly `label`.
Button* Shown(const std::string& label) {
    // The label must match in full: "Claim" must not find "Claim and continue", which StepRunner
    // treats differently.
    for (Button* b : UiQuery::VisibleButtons())
        if (b->interactable() && UiQuery::LabelOf(b->gameObject()) == label) return b;
    return nullptr;
}

constexpr int kSteeringFinger = 8;  // not the finger the autoplayer taps with
constexpr float kLookAhead = 9;     // metres of track ahead the steering keeps clear: a second's run
constexpr float kClearance = 0.55f;  // the runner's half width and a little room
constexpr float kSteerPixels = 24;  // the most a drag moves in one frame

// Whether an obstacle ahead of the runner at z, within the look-ahead, stands across x.
bool Blocked(float x, float z, const std::vector<Bounds>& ahead) {
    // The window begins half a metre behind the runner, so an obstacle counts until it is passed.
    // At z 10 it covers boxes that end beyond 9.5 and begin before 19; a box from x -0.5 to 0.5
    // then blocks every x between -1.05 and 1.05.
    for (const Bounds& b : ahead)
        if (b.max().z > z - 0.5f && b.min().z < z + kLookAhead && x > b.min().x - kClearance &&
            x < b.max().x + kClearance)
            return true;
    return false;
}

template <class T>
void AddBoundsOf(std::vector<Bounds>& out) {
    // Things without a collider, or with a disabled one, are left out.
    for (T* thing : World::FindObjectsOfType<T>())
        if (auto* c = thing->template GetComponent<Collider>(); c && c->enabled()) out.push_back(c->bounds());
}

// Where to steer: off an obstacle ahead to the nearest clear x; else onto the next pickup
// ahead that stands clear; else straight on.
float TargetX(float x, float z, float minX, float maxX) {
    std::vector<Bounds> obstacles, pickups;
    AddBoundsOf<RunnerGame::ObstacleController>(obstacles);
    if (!Blocked(x, z, obstacles)) {
        AddBoundsOf<RunnerGame::CoinController>(pickups);
        AddBoundsOf<RunnerGame::KeyController>(pickups);
        AddBoundsOf<RunnerGame::DiamondController>(pickups);
        // Points into pickups, which must not grow while it is in use. The nearest pickup by z
        // wins, if it is more than 1 ahead, within the look-ahead and not itself behind an
        // obstacle.
        const Bounds* next = nullptr;
        for (const Bounds& p : pickups)
            if (p.center.z > z + 1 && p.center.z < z + kLookAhead && !Blocked(p.center.x, z, obstacles) &&
                (!next || p.center.z < next->center.z))
                next = &p;
        // Clamped, so that a pickup beside the track can't pull the runner past its limits.
        return next ? std::clamp(next->center.x, minX, maxX) : x;
    }
    // Tries the width in quarter steps; the small slack keeps rounding from dropping maxX. With x
    // 0, limits -2 to 2 and everything between -1.05 and 1.05 blocked, -1.25 is found first and
    // 1.25, no nearer, doesn't replace it. If nothing is clear, best stays x and the runner goes
    // straight on.
    float best = x, distance = std::numeric_limits<float>::infinity();
    for (float candidate = minX; candidate <= maxX + 1e-3f; candidate += 0.25f)
        if (!Blocked(candidate, z, obstacles) && std::abs(candidate - x) < distance) {
            best = candidate;
            distance = std::abs(candidate - x);
        }
    return best;
}

int Coins() { return PlayerPrefs::GetInt(VC::PLAYER_COINS, 0); }
int Keys() { return PlayerPrefs::GetInt(VC::BONUS_KEYS_PREFS, 0); }
}  // namespace

// The runner's own UI is asked first, so a scene that has both controllers counts as a runner
// level.
RunnerGuidance::Kind RunnerGuidance::Running() {
    if (RunnerGame::UIManager::Instance()) return Kind::Runner;
    if (MGUIController::Instance()) return Kind::MiniGame;
    return Kind::None;
}

// A game once begun stays active even after its screen has gone, so that one more Step can deliver
// its answer.
bool RunnerGuidance::Active() const { return kind_ != Kind::None || Running() != Kind::None; }

// Notes the starting coins and keys, from which the gain is worked out at the end, and clears all
// that an earlier game left behind. The level and mini-game numbers are copied now, so the answer
// names the game that was begun; level 0 is reported as 1.
void RunnerGuidance::Begin(Kind kind) {
    kind_ = kind;
    coinsAtStart_ = Coins();
    keysAtStart_ = Keys();
    bonus_ = VC::CURRENT_BONUS_LEVEL + 1;
    miniGame_ = VC::CURRENT_MINI_GAME;
    continued_ = false;
    delivering_ = false;
    carried_ = 0;
    lastUnload_ = stepOutUntil_ = 0;
    pile_ = nullptr;
    cot_ = nullptr;
    throw_.Reset();
}

// The story's switch has begun once the relay scene is loading or loaded.
bool RunnerGuidance::Leaving() const { return SceneManager::GetActiveScene().name() == "SceneSwitcher"; }

RunnerGuidance::Outcome RunnerGuidance::Step() {
    // Begins only when no game is under way, so the starting counts are taken once per game;
    // clearing kind_ on done readies it for the next.
    if (kind_ == Kind::None) Begin(Running());
    // Anything that isn't a runner goes to StepMiniGame, including a call when nothing is running.
    Outcome out = kind_ == Kind::Runner ? StepRunner() : StepMiniGame();
    if (out.done) kind_ = Kind::None;
    return out;
}

RunnerGuidance::Outcome RunnerGuidance::StepRunner() {
    Outcome out;
    if (Leaving() || !RunnerGame::UIManager::Instance()) {
        LiftSteeringFinger();
        out.done = true;
        out.answer = {{"bonus", bonus_}, {"coins", Coins() - coinsAtStart_}, {"keys", Keys() - keysAtStart_}};
        return out;
    }
    // The order is the priority: the first label on show is tapped. The finger is lifted first, so
    // that the tap doesn't fall into a drag.
    for (const char* label : {"Tap to play", "Open", "Watch an ad for keys", "Claim"})
        if ((out.tap = Shown(label))) {
            LiftSteeringFinger();
            return out;
        }
    Steer();
    // The box claimed (or never offered), the finish panel's own button ends the level.
    if (World::FindObjectOfType<RunnerGame::BoxOpenController>()) return out;
    // Tapped once per level; the flag keeps later steps from pressing it again while the panel is
    // still up.
    if (!continued_ && (out.tap = Shown("Claim and continue"))) continued_ = true;
    return out;
}

void RunnerGuidance::Steer() {
    RunnerGame::MainPlayer* runner = RunnerGame::MainPlayer::Instance();
    DragTranslate* drag = runner ? runner->GetComponent<DragTranslate>() : nullptr;
    // The multiplier is also the divisor below, so zero must not get past this test.
    if (!drag || drag->multiplier == 0 || drag->screenHeight <= 0) {  // before the tap, mid-jump, past the line
        LiftSteeringFinger();
        return;
    }
    const glm::vec3 at = runner->transform()->localPosition();
    const float target = TargetX(at.x, runner->transform()->position().z, drag->minX, drag->maxX);
    // Turns the distance still to go on the track into finger travel. With a screen height of 1000
    // and a multiplier of 10, being 0.1 off asks for 10 pixels; being 1 off asks for 100 and is
    // cut to 24, the rest following in later steps.
    const float pixels = std::clamp((target - at.x) * drag->screenHeight / drag->multiplier, -kSteerPixels, kSteerPixels);
    // Less than a pixel off counts as on target.
    if (std::abs(pixels) < 1) {
        LiftSteeringFinger();
        return;
    }
    if (!steering_) {
        // A touch has to begin before it can move, so this step only puts the finger down; the
        // middle of the screen leaves room both ways.
        steerPoint_ = {Screen::width() * 0.5f, Screen::height() * 0.4f};
        Input::FeedTouch(kSteeringFinger, TouchPhase::Began, steerPoint_);
        steering_ = true;
        return;
    }
    if (steerPoint_.x + pixels < 0 || steerPoint_.x + pixels > Screen::width()) {  // off the glass: start over
        LiftSteeringFinger();
        return;
    }
    steerPoint_.x += pixels;
    Input::FeedTouch(kSteeringFinger, TouchPhase::Moved, steerPoint_);
}

// Does nothing when the finger is already up, so callers needn't check. It ends at the last point
// fed, so lifting adds no movement.
void RunnerGuidance::LiftSteeringFinger() {
    if (!steering_) return;
    Input::FeedTouch(kSteeringFinger, TouchPhase::Ended, steerPoint_);
    steering_ = false;
}

RunnerGuidance::Outcome RunnerGuidance::StepMiniGame() {
    Outcome out;
    // Without the relay scene, both the controller and the playing flag must be gone, so a moment
    // with just one of them missing doesn't end the game.
    if (Leaving() || (!MGUIController::Instance() && !VC::IS_PLAYING_MINIGAME)) {
        out.done = true;
        out.answer = {{"minigame", miniGame_}, {"coins", Coins() - coinsAtStart_}};
        return out;
    }
    // Popup buttons come before any play, and the stick is centred so that the carrier isn't left
    // walking.
    if ((out.tap = Shown("OK")) || (out.tap = Shown("No thanks"))) {
        Input::FeedJoystick({0, 0});
        return out;
    }
    if (ThrowGuidance::Running()) {
        out.error = throw_.Step();
        return out;
    }
    // Until the popup is closed there is nothing to play, and the outcome is empty.
    if (!VC::IS_MINIGAME_POPUP_CLOSE) return out;
    // The cots must be asked for first: WalkTheCots uses GameManager too, so the other order would
    // take a cot game for a race.
    if (DiaperGame::CotsGameManger::Instance()) WalkTheCots();
    else if (DiaperGame::GameManager::Instance()) WalkTheRace();
    else if (!World::FindObjectOfType<WaterSlide::GameController>())  // the slide's float rides down by itself
        out.tap = Shown("Finish");  // the stand-in game's whole play
    return out;
}

namespace {
// The nearest pile that still holds items; null when every pile is empty.
DiaperGame::ProductGroundPos* NearestPile(const glm::vec3& from) {
    DiaperGame::ProductGroundPos* best = nullptr;
    for (auto* pile : World::FindObjectsOfType<DiaperGame::ProductGroundPos>())
        if (pile->Top() && (!best || glm::distance(pile->transform()->position(), from) <
                                         glm::distance(best->transform()->position(), from)))
            best = pile;
    return best;
}

// Walks the carrier with the joystick along `way`, as the camera sees it; stands when near.
void SteerWithJoystick(const DiaperGame::PlayerManager& me, glm::vec3 way) {
    // Height is dropped, so a goal above or below the carrier still counts as reached.
    way.y = 0;
    // Also catches the zero vector that callers pass to stand still, which can't be normalized.
    if (glm::length(way) < 0.3f) {
        Input::FeedJoystick({0, 0});
        return;
    }
    way = glm::normalize(way);
    auto* mover = me.GetComponent<DiaperGame::CarrierMover>();
    const float yaw = glm::radians(mover && mover->view ? mover->view->eulerAngles().y : 0.0f);
    // The stick is relative to the view. At yaw 90 forward is +x and right is -z, so a way along
    // +x gives the stick (0, 1), straight up. Without a view the yaw is 0.
    const glm::vec3 forward(std::sin(yaw), 0, std::cos(yaw)), right(std::cos(yaw), 0, -std::sin(yaw));
    Input::FeedJoystick({glm::dot(way, right), glm::dot(way, forward)});
}

// The icon a cot's bubble shows; null when the bubble is hidden.
GameObject* Request(const DiaperGame::CotManager& cot) {
    if (!cot.itemPop || !cot.itemPop->activeInHierarchy()) return nullptr;
    for (Transform* icon : cot.itemPop->transform()->children())
        if (icon->gameObject()->activeSelf()) return icon->gameObject();
    return nullptr;
}

DiaperGame::CotManager* NearestAskingCot(const glm::vec3& from) {
    DiaperGame::CotManager* best = nullptr;
    for (auto* cot : World::FindObjectsOfType<DiaperGame::CotManager>())
        if (Request(*cot) && (!best || glm::distance(cot->transform()->position(), from) <
                                           glm::distance(best->transform()->position(), from)))
            best = cot;
    return best;
}

// The pile whose top item the icon names.
DiaperGame::ProductGroundPos* PileOf(const std::string& kind) {
    // Looks for the icon's name inside the item's, so an item name may hold more than the kind.
    // Only the top item of a pile counts.
    for (auto* pile : World::FindObjectsOfType<DiaperGame::ProductGroundPos>())
        if (pile->Top() && pile->Top()->gameObject()->name().find(kind) != std::string::npos) return pile;
    return nullptr;
}

bool Carries(const DiaperGame::PlayerManager& me, const std::string& kind) {
    for (const Transform* item : me.Items())
        if (item->gameObject()->name().find(kind) != std::string::npos) return true;
    return false;
}

// Where the player's drop-offs meet: standing there serves every kind.
glm::vec3 DropSpot() {
    // The average position: drop-offs at x 2 and x 4 give 3. Those with another tag are ignored,
    // and with none at all the result is the origin.
    glm::vec3 sum(0);
    int n = 0;
    for (auto* drop : World::FindObjectsOfType<DiaperGame::StackInput>())
        if (drop->interactionTag == "Player") sum += drop->transform()->position(), ++n;
    return n ? sum / float(n) : sum;
}
}  // namespace

// Switches between fetching and delivering. It fetches until the stack is full or the pile is used
// up, then stays at the drop-offs until the hands are empty, so it doesn't turn back after each
// item.
void RunnerGuidance::WalkTheRace() {
    auto* manager = DiaperGame::GameManager::Instance();
    DiaperGame::PlayerManager* me = manager->allPlayers.empty() ? nullptr : manager->allPlayers[0].get();
    if (!me || DiaperGame::StackInput::isGameComplete) {
        Input::FeedJoystick({0, 0});
        return;
    }
    const glm::vec3 at = me->transform()->position();
    const float now = Time::time();
    const int carried = me->Carried();
    if (!delivering_) {
        if (me->isPlayerStackFull || (carried > 0 && pile_ && !pile_->Top())) delivering_ = true;  // full, or its pile used up
        else if (!pile_ || !pile_->Top()) pile_ = NearestPile(at);
        // No pile has anything left, so what is in hand is delivered even if the stack isn't full.
        if (!pile_ && carried > 0) delivering_ = true;
        // Kept fresh while fetching, so the wait for an unload is counted from the start of the
        // delivery.
        if (pile_) lastUnload_ = now;
    } else if (carried == 0) {
        delivering_ = false;
        pile_ = NearestPile(at);
    }
    // Each drop in the load is a sign of progress and restarts the wait.
    if (carried < carried_) lastUnload_ = now;
    carried_ = carried;
    const glm::vec3 goal = delivering_ || !pile_ ? DropSpot() : pile_->transform()->position();
    if ((delivering_ || !pile_) && now - lastUnload_ > 2 && stepOutUntil_ < now) {  // nothing happens: out and in
        stepOutUntil_ = now + 0.8f;
        // Set ahead to the end of the step out, so that the next wait starts only then: stuck at
        // 10, it walks out until 10.8 and can't try again before 12.8.
        lastUnload_ = now + 0.8f;
    }
    SteerWithJoystick(*me, now < stepOutUntil_ ? glm::vec3(0, 0, 1) : goal - at);
}

void RunnerGuidance::WalkTheCots() {
    auto* manager = DiaperGame::GameManager::Instance();
    DiaperGame::PlayerManager* me = manager->allPlayers.empty() ? nullptr : manager->allPlayers[0].get();
    // A missing player clears the cot as well, so past the test below both pointers are set.
    // Otherwise one cot is kept until its bubble goes, even if another comes nearer.
    if (!me || (cot_ && !Request(*cot_))) cot_ = nullptr;  // served: the bubble is gone
    if (!cot_ && me) cot_ = NearestAskingCot(me->transform()->position());
    if (!cot_) {
        Input::FeedJoystick({0, 0});
        return;
    }
    const glm::vec3 at = me->transform()->position(), cot = cot_->transform()->position();
    const float now = Time::time();
    // Request can't be null here, since the cot was either checked or picked by its request just
    // above.
    const std::string kind = Request(*cot_)->name();
    if (!Carries(*me, kind)) {
        DiaperGame::ProductGroundPos* pile = PileOf(kind);
        // With no pile of that kind the way is zero, and the carrier stands and waits.
        SteerWithJoystick(*me, pile ? pile->transform()->position() - at : glm::vec3(0));
        return;
    }
    const bool inside = glm::distance(glm::vec2(at.x, at.z), glm::vec2(cot.x, cot.z)) < 1;
    // Here lastUnload_ marks when the carrier began to stand at the cot. It follows the clock
    // while walking or stepping out, so only time spent inside the zone counts.
    if (!inside || now < stepOutUntil_) lastUnload_ = now;
    if (now - lastUnload_ > DiaperGame::StackInputCot::kRearmDelay + 0.5f) stepOutUntil_ = now + 1.2f;  // the zone rests: out and in
    SteerWithJoystick(*me, now < stepOutUntil_ ? glm::vec3(0, 0, -1) : cot - at);
}

}  // namespace wm
