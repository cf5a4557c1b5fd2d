// The supermarket's in-level chats (the seller, the bookkeeper, the desk clerk, Jack at home),
// the hand-overs across the counters that end them, and Jack's walks.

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

Dialog_System_Class* ChatOf(const wm::Ref<wm::GameObject>& trigger) {
    auto* chat = trigger ? trigger->GetComponent<Dialog_System_Manager>() : nullptr;
    return chat ? &chat->Level_Dialogs : nullptr;
}

wm::Animator* AnimatorOf(const wm::Ref<wm::GameObject>& o) { return o ? o->GetComponent<wm::Animator>() : nullptr; }
}  // namespace

void ReferenceManager_Shoping::BindChatMethods(wm::MethodTable& t) {
    t.Add("Next_Instruction_Pressed", &ReferenceManager_Shoping::Next_Instruction_Pressed);
    t.Add("OnChatDialogComplete", &ReferenceManager_Shoping::OnChatDialogComplete);
    t.Add("ShowInstructionBar", &ReferenceManager_Shoping::ShowInstructionBar);
    t.Add("StartKidWalkAnimToCar", &ReferenceManager_Shoping::StartKidWalkAnimToCar);
}

bool ReferenceManager_Shoping::IsThePlayer(const wm::Collider* other) {
    return other && other->transform()->gameObject()->name() == "FPS Player";
}

void ReferenceManager_Shoping::LookAtCounter() {
    if (auto* look = Look()) look->SetAngles(look->rotationX, kCounterPitch);
}

void ReferenceManager_Shoping::OpenChat(wm::GameObject* trigger) {
    if (auto* hub = DialogUtils::Instance()) hub->ShowDialog(DialogTypes::Dialog_Type::CHATING_D, true);
    Dialog_System_Manager_ = trigger;
    SetShown(dialog_chatings, true);
    if (auto* chat = ChatOf(Dialog_System_Manager_)) chat->ResetDialog();
    Next_Instruction_Pressed();
}

void ReferenceManager_Shoping::Next_Instruction_Pressed() {
    Dialog_System_Class* chat = ChatOf(Dialog_System_Manager_);
    if (!chat) return;
    const This_Dialog_Data line = chat->Next_Line_In_Dialog();
    if (line.Talking == Dialog_System_Class::kEndDialog) return SetShown(dialog_chatings, false);
    StopCoroutine(typing_);
    typing_ = StartCoroutine(TypeTextReal(line));
}

wm::Coroutine ReferenceManager_Shoping::TypeTextReal(This_Dialog_Data line) {
    SetShown(Next_Dialog_Button, false);
    const double from = wm::Time::timeExact();
    for (size_t shown = 0; shown < line.Talking.size();) {
        shown = std::min(line.Talking.size(), static_cast<size_t>((wm::Time::timeExact() - from) / kCharacterStep) + 1);
        if (Dialog_Text) Dialog_Text->text = line.Talking.substr(0, shown);
        if (shown < line.Talking.size()) co_await wm::WaitForSeconds{kCharacterStep};
    }
    if (line.Delay > 0) co_await wm::WaitForSeconds{line.Delay};
    typing_ = 0;
    if (line.SkipNext)
        Next_Instruction_Pressed();
    else
        SetShown(Next_Dialog_Button, true);
}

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
    default:
        break;
    }
    ShowInstructionBar();
    Invoke("ShowInstructionBar", kBarAgain);
}

void ReferenceManager_Shoping::ShowInstructionBar() {
    if (auto* hub = DialogUtils::Instance()) SetShown(hub->currenTaskContent, true);
}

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
    return active_kid ? active_kid->GetComponent<KidPickup_Shoping>() : nullptr;
}

// The level's Jack stands at his first pose, his own animator on and his agent off.
void ReferenceManager_Shoping::StageKid() {
    wm::GameObject* main = LevelObject();
    if (!main || main->transform()->childCount() <= kKidChild) return;
    active_kid = main->transform()->GetChild(kKidChild)->gameObject();
    active_kid->SetActive(true);
    KidPickup_Shoping* kid = Kid();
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
    kid->agent->SetEnabled(true);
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

void ReferenceManager_Shoping::MoveObjectToOtherPosition(wm::GameObject* o, const glm::vec3& position,
                                                         const glm::vec3& euler, const glm::vec3& scale) {
    if (!o) return;
    wm::Transform* t = o->transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(euler);
    t->SetLocalScale(scale);
}
