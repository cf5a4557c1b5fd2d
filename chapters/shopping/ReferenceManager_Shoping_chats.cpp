// The supermarket's in-level chats (the seller, the bookkeeper, the desk clerk, Jack at home),
// the hand-overs across the counters that end them, and Jack's walks.

#include <cmath>

#include "chapters/common/HubChapter.h"
#include "chapters/shopping/InformationDeskPickup.h"
#include "chapters/shopping/KidPickup_Shoping.h"
#include "chapters/shopping/ReferenceManager_Shoping.h"
#include "core/DialogTypes.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/coroutine/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "player/Dialog_System_Manager.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
using VC = VariableConstants;
constexpr float kCharacterStep = 0.005f;  // the chat types a character this often
constexpr float kCounterPitch = 4;        // the look at a counter's seller
constexpr float kBarAgain = 0.7f;
constexpr float kKidVolume = 0.95f;
constexpr int kKidClip = 10;
constexpr float kUseVolume = 0.75f;
constexpr double kTurnToClerk = 2;  // seconds the view takes to face the clerk

wm::Animator* AnimatorOf(const wm::Ref<wm::GameObject>& o) { return o ? o->GetComponent<wm::Animator>() : nullptr; }
}  // namespace

// Invoke finds a method by the string given here, so "ShowInstructionBar" must read the same in
// this table and in OnChatDialogComplete.
void ReferenceManager_Shoping::BindChatMethods(wm::MethodTable& t) {
    t.Add("Next_Instruction_Pressed", &ReferenceManager_Shoping::Next_Instruction_Pressed);
    t.Add("OnChatDialogComplete", &ReferenceManager_Shoping::OnChatDialogComplete);
    t.Add("ShowInstructionBar", &ReferenceManager_Shoping::ShowInstructionBar);
    t.Add("StartKidWalkAnimToCar", &ReferenceManager_Shoping::StartKidWalkAnimToCar);
}

// The player is told by the object's name alone, so renaming that object would make this answer no
// for her; a null collider also counts as not the player.
bool ReferenceManager_Shoping::IsThePlayer(const wm::Collider* other) {
    return other && other->transform()->gameObject()->name() == "FPS Player";
}

// The present yaw is passed back in, so the view tilts to pitch 4 without turning sideways.
void ReferenceManager_Shoping::LookAtCounter() {
    if (auto* look = Look()) look->SetAngles(look->rotationX, kCounterPitch);
}

// The first line is fetched at once, so the chat opens with its text being typed instead of
// waiting for a press.
void ReferenceManager_Shoping::OpenChat(wm::GameObject* trigger) {
    hub_chapter::OpenChat(*this, trigger);
    Next_Instruction_Pressed();
}

// Steps the chat by one line. The closing marker arrives as the line's text and only hides the
// panel; the level's reaction to a finished chat is in OnChatDialogComplete, which is not called
// from here.
void ReferenceManager_Shoping::Next_Instruction_Pressed() {
    Dialog_System_Class* chat = hub_chapter::ChatOf(Dialog_System_Manager_);
    if (!chat) return;
    const This_Dialog_Data line = chat->Next_Line_In_Dialog();
    if (line.Talking == Dialog_System_Class::kEndDialog) return SetShown(dialog_chatings, false);
    // A line still being typed is stopped first, or two coroutines would write Dialog_Text in
    // turn.
    StopCoroutine(typing_);
    typing_ = StartCoroutine(TypeTextReal(line));
}

// The line is taken by value because the coroutine outlives the call that started it and needs its
// own copy across the waits.
wm::Coroutine ReferenceManager_Shoping::TypeTextReal(This_Dialog_Data line) {
    SetShown(Next_Dialog_Button, false);
    const double from = wm::Time::timeExact();
    for (size_t shown = 0; shown < line.Talking.size();) {
        // The length comes from elapsed time, not from the number of wake-ups, so a slow frame
        // adds several characters at once: 0.02 s after the start, 0.02 / 0.005 + 1 gives 5. The +
        // 1 shows a character immediately, and min stops at the end of the text.
        shown = std::min(line.Talking.size(), static_cast<size_t>((wm::Time::timeExact() - from) / kCharacterStep) + 1);
        if (Dialog_Text) Dialog_Text->text = line.Talking.substr(0, shown);
        if (shown < line.Talking.size()) co_await wm::WaitForSeconds{kCharacterStep};
    }
    if (line.Delay > 0) co_await wm::WaitForSeconds{line.Delay};
    // Cleared before the next line is asked for: Next_Instruction_Pressed stops whatever typing_
    // names, which would be this very coroutine, and then stores a new handle, which a later clear
    // would wipe out.
    typing_ = 0;
    if (line.SkipNext)
        Next_Instruction_Pressed();
    else
        SetShown(Next_Dialog_Button, true);
}

// Ends a chat in the way its level needs. The book and ice cream levels leave the step open until
// OnPickingUp; the drive and TV levels complete it here, the former through OnCloseChating. Other
// levels only close the panel and bring the instruction bar back.
void ReferenceManager_Shoping::OnChatDialogComplete() {
    if (auto* sounds = SoundManager_Shoping::Instance(); sounds && sounds->pickup_clip)
        sounds->PlaySoundAtPlayerPosition(sounds->pickup_clip, kUseVolume);
    SetShown(dialog_chatings, false);
    switch (currentLevel) {
    case VC::LEVEL_MARKET_KEY_CAR_TO_MARKET:
        OnCloseChating();
        break;
    case VC::LEVEL_MARKET_BUY_BOOK:
        SetShown(bookkeeper_hand_book, true);
        PlayPutUpAnim();
        break;
    case VC::LEVEL_MARKET_BUY_ICE_CREAM:
        SetShown(icecream_shop_hand, true);
        PlayPutUpAnim();
        break;
    case VC::LEVEL_MARKET_BUY_TV:
        StartClerkWalk();
        SetShown(information_desk_enter_2, true);
        OnInstructionComplete();
        break;
    default:
        break;
    }
    // Shown now and once more after 0.7 s, so a bar that gets hidden in between comes back.
    ShowInstructionBar();
    Invoke("ShowInstructionBar", kBarAgain);
}

void ReferenceManager_Shoping::ShowInstructionBar() {
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->currenTaskContent, true);
}

// Gives a borrowed pointer, null without a level manager or when currentLevel lies outside the
// list, so callers must test it.
wm::GameObject* ReferenceManager_Shoping::LevelObject() const {
    auto* levels = Levels();
    return levels && InRange(levels->LevelMainObjectList, currentLevel)
               ? levels->LevelMainObjectList[static_cast<size_t>(currentLevel)].get()
               : nullptr;
}

// The seller or the bookkeeper, child 0 of the level's object, puts the item on the counter.
void ReferenceManager_Shoping::PlayPutUpAnim() {
    wm::GameObject* main = LevelObject();
    if (!main || main->transform()->childCount() == 0) return;
    if (auto* animator = main->transform()->GetChild(0)->gameObject()->GetComponent<wm::Animator>())
        animator->SetTrigger("isPutting");
}

// Second half of the purchase begun in OnChatDialogComplete: the offered item is hidden, its
// counterpart shown and the step completed. In other levels it returns early, so a stray call
// cannot advance the step, though heard still notes it.
void ReferenceManager_Shoping::OnPickingUp() {
    heard.emplace_back("OnPickingUp");
    if (currentLevel == VC::LEVEL_MARKET_BUY_ICE_CREAM) {
        SetShown(icecream_shop_hand, false);
        SetShown(icecream_shop, true);
    } else if (currentLevel == VC::LEVEL_MARKET_BUY_BOOK) {
        SetShown(bookkeeper_hand_book, false);
        SetShown(book_market, true);
    } else {
        return;
    }
    OnInstructionComplete();
}

// ---- Jack --------------------------------------------------------------------------------------------

KidPickup_Shoping* ReferenceManager_Shoping::Kid() const {
    // Looked up from active_kid at each call, so it follows whichever Jack StageKid picked last.
    return active_kid ? active_kid->GetComponent<KidPickup_Shoping>() : nullptr;
}

// The level's Jack stands at his first pose, his own animator on and his agent off.
void ReferenceManager_Shoping::StageKid() {
    wm::GameObject* main = LevelObject();
    if (!main || main->transform()->childCount() <= kKidChild) return;
    active_kid = main->transform()->GetChild(kKidChild)->gameObject();
    active_kid->SetActive(true);
    KidPickup_Shoping* kid = Kid();
    // The agent goes off before PlaceAt sets the pose, so that it does not steer him while he
    // stands; StartKidWalkAnimToCar turns it on again.
    if (kid && kid->GetNavAgent()) kid->agent->SetEnabled(false);
    if (auto* animator = AnimatorOf(active_kid)) animator->SetEnabled(true);
    chating_done = false;
    if (kid) kid->PlaceAt(1);
}

void ReferenceManager_Shoping::PlayKidWalkAnim() {
    if (auto* animator = AnimatorOf(active_kid)) animator->SetBool("is_walking", true);
    is_kid_walking = true;
}

void ReferenceManager_Shoping::StartKidWalkAnimToCar() {
    KidPickup_Shoping* kid = Kid();
    if (!kid || !kid->GetNavAgent()) return;
    PlayKidWalkAnim();
    // StageKid left the agent off, so it must be on before it is given a destination.
    kid->agent->SetEnabled(true);
    // The level alone is not enough, since it also covers the time before the drive;
    // TurnOffCarCamera sets isPlayerReachedAtHome just before it calls here.
    const bool home = currentLevel == VC::LEVEL_MARKET_BAGS_CAR_HOME && isPlayerReachedAtHome;
    VC::CURRENT_DESTINATION = home ? kid->target3 : kid->target2;
    if (kid->target2) kid->agent->SetDestination(kid->target2->position());
    kid->isNavmeshEnabled = true;
    kid->StartWalking();
}

void ReferenceManager_Shoping::PlayKidSleepAnim() {
    if (auto* animator = AnimatorOf(active_kid)) animator->SetBool("is_kid_sleeping", true);
}

void ReferenceManager_Shoping::PlayKidSound() {
    auto* sounds = SoundManager_Shoping::Instance();
    if (!sounds || !active_kid || !InRange(sounds->soundClips, kKidClip)) return;
    sounds->PlaySoundAtpostion(active_kid->transform(), sounds->soundClips[kKidClip], kKidVolume, false);
}

// The three values are local, so they count from the parent the object has at the time of the
// call; any change of parent must come first.
void ReferenceManager_Shoping::MoveObjectToOtherPosition(wm::GameObject* o, const glm::vec3& position,
                                                         const glm::vec3& euler, const glm::vec3& scale) {
    if (!o) return;
    wm::Transform* t = o->transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
}

// ---- the information desk ------------------------------------------------------------------------------

void ReferenceManager_Shoping::PlayCharactorWalkAnim() {
    if (auto* animator = AnimatorOf(information_desker)) animator->SetBool("is_walking", true);
    // The same flag that PlayKidWalkAnim sets for Jack; it does not tell which of the two is
    // walking.
    is_kid_walking = true;
}

// After the desk chat the clerk leads the mother to the TV sets.
void ReferenceManager_Shoping::StartClerkWalk() {
    auto* clerk = information_desker ? information_desker->GetComponent<InformationDeskPickup>() : nullptr;
    if (!clerk || !clerk->GetNavAgent()) return;
    // CURRENT_DESTINATION is shared with Jack's walk, so starting the clerk replaces the target
    // stored for him.
    VC::CURRENT_DESTINATION = clerk->target1;
    clerk->agent->SetEnabled(true);
    PlayCharactorWalkAnim();
    clerk->isNavmeshEnabled = true;
    if (clerk->target1) clerk->agent->SetDestination(clerk->target1->position());
}

void ReferenceManager_Shoping::SetPlayerPosition(const glm::vec3& position, float yaw, float pitch) {
    if (fpsPlayer) fpsPlayer->transform()->SetPosition(position);
    if (auto* look = Look()) look->SetAngles(yaw, pitch);
}

// The mouse look is switched off so that it does not pull against the scripted turn, which still
// sets its angles through it. TurnToClerk does not switch it on again; deskTookLook_ records that
// it was taken. A turn already running is stopped so that only one drives the view.
void ReferenceManager_Shoping::Rotate_to_Position() {
    if (auto* look = Look()) look->SetEnabled(false);
    deskTookLook_ = true;
    StopCoroutine(turning_);
    turning_ = StartCoroutine(TurnToClerk());
}

// Each frame the view covers the elapsed share of two seconds of what is left of the turn to
// the clerk, level with the floor.
wm::Coroutine ReferenceManager_Shoping::TurnToClerk() {
    const double from = wm::Time::timeExact();
    for (double elapsed = 0; elapsed < kTurnToClerk; elapsed = wm::Time::timeExact() - from) {
        SmoothMouseLook* look = Look();
        // If one of the three is gone in mid-turn the loop ends early, and turning_ is still
        // cleared below.
        if (!look || !information_desker || !fpsPlayer) break;
        const glm::vec3 d = information_desker->transform()->position() - fpsPlayer->transform()->position();
        // With the clerk straight above, below or at the player there is no horizontal direction
        // to face, so the frame turns nothing.
        if (glm::length(glm::vec2(d.x, d.z)) > 1e-4f) {
            const float share = static_cast<float>(elapsed / kTurnToClerk);
            const float yaw = glm::degrees(std::atan2(d.x, d.z));
            // remainder brings the difference into -180 to 180, so the view turns the short way:
            // from 350 to 10 the raw -340 becomes 20.
            const float turn = std::remainder(yaw - look->rotationX, 360.0f);
            // The share applies to what is still left: one second in, with 90 degrees to go, this
            // frame turns 45. The pitch shrinks towards 0 in the same way.
            look->SetAngles(look->rotationX + turn * share, look->rotationY * (1 - share));
        }
        co_await wm::NextFrame{};
    }
    turning_ = 0;
}
