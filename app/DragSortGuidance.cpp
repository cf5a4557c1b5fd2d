/*
 * Plays the two drag games by feeding one synthetic finger, a small step per call. Play picks the
 * running game and its camera, and PlayOn advances a phase machine that presses an item, nudges
 * it, picks a slot, drags, holds, lifts and rests. ChooseItem and ChooseSlot turn world positions
 * into the screen points from_ and to_, between which the drag is interpolated. The phases share
 * frame_, which counts calls, so Play must be called once per frame for the timing to hold.
 */
#include "app/DragSortGuidance.h"

#include <algorithm>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/arcade/dragsort/CheckObjectFlag.h"
#include "minigames/arcade/dragsort/CheckObjectStatus.h"
#include "minigames/arcade/dragsort/DragEggs.h"
#include "minigames/arcade/dragsort/DragObject.h"
#include "minigames/arcade/dragsort/EggController.h"
#include "minigames/arcade/dragsort/ExampleClass.h"
#include "minigames/arcade/dragsort/SortChecker.h"
#include "minigames/arcade/dragsort/SortDoneBoard.h"

namespace wm {

namespace {
// Differs from the 7 that ChoreGuidance uses, so the two helpers' touches keep separate ids.
constexpr int kFinger = 8;
// Counted in calls of PlayOn: with one call each for Choose, Press and Aim, a full round takes 3 +
// 14 + 5 + 45 = 67 calls.
constexpr int kDragFrames = 14, kHoldFrames = 5, kRestFrames = 45;
constexpr float kNudge = 16;  // pixels: past the drag threshold, so the drag begins

// Asked every step of every level, where mostly none exists: the first look copies nothing.
template <class T>
T* Running() {
    if (!World::FindObjectOfType<T>()) return nullptr;
    for (T* t : World::FindObjectsOfType<T>())
        if (t->isActiveAndEnabled()) return t;
    return nullptr;
}

glm::vec2 OnScreen(Camera& camera, const GameObject& object) {
    const glm::vec3 s = camera.WorldToScreenPoint(object.transform()->position());
    return {s.x, s.y};
}

// A point behind the camera still projects to some x and y, so depth has to be tested before
// OnScreen's result is used.
bool InView(Camera& camera, const GameObject& object) {
    return camera.WorldToScreenPoint(object.transform()->position()).z > 0;
}

bool Movable(const MonoBehaviour& item) {
    const auto* box = item.GetComponent<BoxCollider>();
    return item.isActiveAndEnabled() && box && box->enabled();
}

// A slot that shows itself free for the item in hand: lit in the crate, shown in the rows.
bool Offered(const GameObject& slot, bool crate) {
    if (crate) {
        const auto* flag = slot.GetComponent<CheckObjectFlag>();
        const auto* light = slot.GetComponent<MeshRenderer>();
        return flag && light && light->enabled() && slot.activeInHierarchy();
    }
    const auto* status = slot.GetComponent<CheckObjectStatus>();
    return status && status->empty && slot.activeInHierarchy();
}

}  // namespace

bool DragSortGuidance::Play() {
    if (EggController* game = Running<EggController>()) {
        Camera* view = game->interactableCam ? game->interactableCam->GetComponent<Camera>() : nullptr;
        if (view && view->isActiveAndEnabled()) return PlayOn(*view, true);
    }
    // Also reached when the crate game runs but its camera is missing or inactive.
    if (Running<SortChecker>())
        if (Camera* view = Camera::main()) return PlayOn(*view, false);
    Lift();
    // Starting over at Choose keeps the next game from resuming a drag with points left from this
    // one.
    phase_ = Phase::Choose;
    return false;
}

bool DragSortGuidance::RowsSorted() { return SortDoneBoard::Shown(); }

bool DragSortGuidance::PlayOn(Camera& view, bool crate) {
    ++frame_;
    switch (phase_) {
        case Phase::Choose:
            if (!ChooseItem(view, crate)) return true;  // nothing left to move: the finish plays
            Touch(from_);
            phase_ = Phase::Press;
            break;
        case Phase::Press:
            Touch(from_ + glm::vec2(0, kNudge));
            phase_ = Phase::Aim;
            break;
        case Phase::Aim:  // the slots have answered the press
            // ChooseSlot measures from the item's original place, so it has to run before from_
            // moves to the nudged point. With no slot on offer the item is dragged back to where
            // it was picked up. A drag copied from the hand already has its to_.
            if (!followHand_ && !ChooseSlot(view, crate)) to_ = from_;
            from_ = last_;
            frame_ = 0;
            phase_ = Phase::Drag;
            break;
        case Phase::Drag:
            // frame_ is already 1 on the first call here, so the finger moves at once: 1/14 of the
            // way, 7/14 at the seventh call, and exactly to_ at the fourteenth.
            Touch(from_ + (to_ - from_) * std::min(1.0f, static_cast<float>(frame_) / kDragFrames));
            if (frame_ >= kDragFrames) frame_ = 0, phase_ = Phase::Hold;
            break;
        case Phase::Hold:
            Touch(to_);
            // Lift ends the touch at last_, which the Touch above has just set to to_.
            if (frame_ >= kHoldFrames) Lift(), frame_ = 0, phase_ = Phase::Rest;
            break;
        case Phase::Rest:
            if (frame_ >= kRestFrames) phase_ = Phase::Choose;
            break;
    }
    return true;
}

bool DragSortGuidance::ChooseItem(Camera& view, bool crate) {
    // The hand shows the drag to make: from where it sets out to where it goes.
    if (auto* hand = Running<ExampleClass>()) {
        // The hand's points are used as screen pixels directly, with no camera projection.
        from_ = {hand->startScreenPos.x, hand->startScreenPos.y};
        to_ = {hand->screenPos.x, hand->screenPos.y};
        followHand_ = true;
        return true;
    }
    followHand_ = false;
    if (crate) {
        for (DragEggs* item : World::FindObjectsOfType<DragEggs>())
            if (Movable(*item) && InView(view, *item->gameObject())) {
                from_ = OnScreen(view, *item->gameObject());
                return true;
            }
        return false;
    }
    for (DragObject* item : World::FindObjectsOfType<DragObject>())
        if (Movable(*item) && InView(view, *item->gameObject())) {
            from_ = OnScreen(view, *item->gameObject());
            return true;
        }
    return false;
}

bool DragSortGuidance::ChooseSlot(Camera& view, bool crate) {
    float best = std::numeric_limits<float>::infinity();
    const auto consider = [&](GameObject* slot) {
        if (!Offered(*slot, crate) || !InView(view, *slot)) return;
        const glm::vec2 at = OnScreen(view, *slot);
        // Only a strictly nearer slot replaces the choice, so the first of equally distant ones
        // wins; to_ stays untouched when none qualifies.
        if (glm::distance(at, from_) < best) best = glm::distance(at, from_), to_ = at;
    };
    if (crate)
        for (CheckObjectFlag* slot : World::FindObjectsOfType<CheckObjectFlag>()) consider(slot->gameObject());
    else
        for (CheckObjectStatus* slot : World::FindObjectsOfType<CheckObjectStatus>()) consider(slot->gameObject());
    return best < std::numeric_limits<float>::infinity();
}

void DragSortGuidance::Touch(glm::vec2 at) {
    Input::FeedTouch(kFinger, down_ ? TouchPhase::Moved : TouchPhase::Began, at);
    down_ = true;
    last_ = at;
}

// Can be called repeatedly: without a finger down it feeds nothing, which lets Play call it each
// frame no game is up.
void DragSortGuidance::Lift() {
    if (down_) Input::FeedTouch(kFinger, TouchPhase::Ended, last_);
    down_ = false;
}

}  // namespace wm
