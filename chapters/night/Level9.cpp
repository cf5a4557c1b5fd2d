/*
 * Takes the player from picking up a glowing book to reading it on the bed. The glow is on from
 * the first show until the pick; then trigger 0 or OnGotoNearBed seats her, and a delayed call
 * starts the reading arm. Animation event 1 swaps the closed book for the open one and reports the
 * step to the level manager.
 */
#include "chapters/night/Level9.h"

#include <glm/vec3.hpp>

#include "chapters/night/NC_Commons.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level9)

void Level9::BindMethods(wm::MethodTable& t) {
    using L = Level9;
    t.Add("OnAnimationEvent", &L::OnAnimationEvent);
    t.Add("OnTriggerEnterEvent", &L::OnTriggerEnterEvent);
    t.Add("OnBookPicked", &L::OnBookPicked);
    t.Add("OnGotoNearBed", &L::OnGotoNearBed);
    t.Add("PlaySitAnimation", &L::PlaySitAnimation);
    t.Add("PlayBookOpenAnim", &L::PlayBookOpenAnim);
    t.Add("OnLevelComplete", &L::OnLevelComplete);
}

void Level9::visit(wm::FieldVisitor& v) {
    v.field("book_room", book_room);
    v.field("book_hand", book_hand);
    v.field("bed_point", bed_point);
    v.field("book_open", book_open);
}

void Level9::OnFirstShow() {
    if (auto* manager = Manager()) manager->EnableGlow(kBookGlow, true);
}

void Level9::OnBookPicked() {
    if (auto* manager = Manager()) manager->DisableGlow(kBookGlow);
}

void Level9::OnTriggerEnterEvent(int id) {
    if (id == 0) PlaySitAnimation();
}

void Level9::PlaySitAnimation() {
    // MoveFor stores where she stood in the pose holder and turns the look control off, so the
    // view stays on the bed pose.
    NC_Commons::MoveFor(NC_Commons::kBedPlace, NC_Commons::kBedView, glm::vec3{0});
    if (auto* manager = Manager()) manager->SetFPSPlayerSitAnim(true, kSitTime);
    // The book waits for the sitting to end: 1.6 s against a sit time of 1.4 s leaves 0.2 s
    // between them.
    Invoke("PlayBookOpenAnim", kOpenDelay);
}

void Level9::PlayBookOpenAnim() {
    if (auto* manager = Manager()) manager->EnableIKAnim();
    auto* refs = Refs();
    if (auto* arm = refs && refs->ik_object ? refs->ik_object->GetComponent<wm::Animator>() : nullptr)
        arm->SetBool("is_book_reading", true);
}

void Level9::OnAnimationEvent(int id) {
    if (id != 1) return;
    SetShown(book_hand, false);
    SetShown(book_open, true);
    if (auto* manager = Manager()) manager->OnInstructionComplete(-2);
}

void Level9::OnLevelSkip() { SetShown(book_hand, false); }
