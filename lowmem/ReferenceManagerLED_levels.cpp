// The low-memory house's six level types: the reset between levels and each type's set-up,
// the step texts and the refusal dialog the interactables fall back on.

#include <string>

#include "chapters/house/MsgArray.h"
#include "chapters/house/PickupSounds.h"
#include "core/SetShown.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "lowmem/CountDownTimerLED.h"
#include "lowmem/MsgArrayLED.h"
#include "lowmem/ReferenceManagerLED.h"
#include "lowmem/SoundsManagerLED.h"
#include "player/Baby.h"

namespace led {

using VC = VariableConstants;

namespace {
using Obj = wm::Ref<wm::GameObject>;

constexpr int kYellowBall = 2;          // the find-the-toy level always asks for it
constexpr float kToyGrowth = 1.4f;      // the asked toy stands out until the next level
constexpr float kTutorialHold = 1;      // the clock stops under the control tutorial

void ShowAll(const std::vector<Obj>& list, bool shown) {
    for (const Obj& o : list) SetShown(o, shown);
}

// An index out of range gives an empty reference, which callers test like an empty slot.
Obj At(const std::vector<Obj>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : Obj{};
}

Baby* BabyOf(const Obj& baby) { return baby ? baby->GetComponent<Baby>() : nullptr; }
}  // namespace

void ReferenceManagerLED::VisitLevels(wm::FieldVisitor& v) {
    for (auto [name, ref] : {std::pair{"ringChoosni", &ringChoosni}, {"choosniKitchen", &choosniKitchen},
                             {"choosniHands", &choosniHands}, {"choosnCrib", &choosnCrib},
                             {"choosniCrib2", &choosniCrib2}, {"diapper1", &diapper1}, {"diapper2", &diapper2},
                             {"diapper3", &diapper3}, {"diapperCrib", &diapperCrib}, {"diapperHand", &diapperHand},
                             {"diapperCollider", &diapperCollider}, {"faceCollider", &faceCollider},
                             {"dustbin", &dustbin}, {"music_phone", &music_phone},
                             {"music_phone_hand", &music_phone_hand}, {"fire_extinguisher", &fire_extinguisher},
                             {"poopProgress", &poopProgress}, {"poopToilet", &poopToilet}, {"hose1", &hose1},
                             {"errorDialog", &errorDialog}})
        v.field(name, *ref);
    v.field("poopText", poopText);
    v.field("errorText", errorText);
    v.field("drawerAnim", drawerAnim);
    v.field("roomToys", roomToys);
    v.field("handToys", handToys);
    v.field("babyToys", babyToys);
}

void ReferenceManagerLED::ResetAllObjects() {
    // InitLevel runs this before every set-up, whatever type was played before, so it has to clear
    // what each of the types can leave behind. State added for one type needs its reset here.
    HasBabyItem = false;
    BabyItem = nullptr;
    isWashable = isWashed = hasBabyDiaper = isDiaperCleen = isThrownToBasket = false;
    isWashingHand = isHandWashed = isPowderd = false;
    wanaPoop = isPooping = isPooped = isPoopFlushed = false;
    isFavSoundPlayed = is_finishing_fire = is_start_baby_cry = isErrorShown = throwPending = false;
    fireCounter = current_plate_id = 0;
    progress = poopFill = fireFade = 0;
    // Delayed calls outlast the level that made them; a throw or flush still waiting would
    // otherwise happen in the next one.
    for (const char* pending : {"ThrowObject", "StartFlush", "PlayFavSound", "OnFavSoundPlayed", "OnMusicDone"})
        CancelInvoke(pending);
    // A wash cut short by the level's end must not go on filling in the next one.
    isWashing = tapRunning = false;
    CancelWash();
    HideProgressBar();
    // The water is stopped while the hose is still shown, then the hose is hidden.
    if (auto* water = hose1 ? hose1->GetComponent<wm::ParticleSystem>() : nullptr) water->Stop();
    SetShown(hose1, false);
    if (auto* sounds = SoundsManagerLED::Instance(); sounds && sounds->waterWashSound1) sounds->waterWashSound1->Stop();
    if (hasToySizeIncreased) {
        // Uses RequiredToyId and selectedToyScale as the last find-the-toy level left them, so it
        // must run before SetupFindToy sets them again. Without it the growth would add up: a
        // retry would give 1.4 x 1.4 = 1.96 times the size.
        if (Obj toy = At(roomToys, RequiredToyId)) toy->transform()->SetLocalScale(selectedToyScale);
        hasToySizeIncreased = false;
    }
    for (const Obj* o : {&choosniHands, &diapperHand, &music_phone_hand, &fire_extinguisher_hand, &poopProgress,
                         &poopToilet, &choosnCrib, &choosniCrib2, &ringChoosni, &ringTapWater, &errorDialog})
        SetShown(*o, false);
    // Toys carried in the last level go back to the room: the copies in the hand are hidden and
    // the ones in the room shown.
    ShowAll(handToys, false);
    ShowAll(roomToys, true);
    ShowAll(fireObjects, false);
    FireSounds(false);
    PutOutGlow();
    // -1 hides the last path without showing another.
    activatePath(-1);
}

void ReferenceManagerLED::SetupLevel(int type) {
    // Each case switches on only what its type needs and relies on ResetAllObjects for the rest.
    // An unknown type leaves the scene as the reset made it.
    switch (type) {
        case VC::LEVEL_CHOOSNI_SIMPLE: {
            SetShown(ringChoosni, true);
            SetMapPoint(0);
            activatePath(0);
            SetShown(choosniKitchen, true);
            // Unforced, so it lights only on the first four places of the cycle; a type met later
            // in the cycle goes without it.
            EnableGlow(0, false);
            for (const Obj& point : level_1_colliders) {
                SetShown(point, true);
                EnableGlow(32, true);
            }
            // The reset does not touch colliders, so a set-up has to undo what another type left.
            // Here the face can be aimed at and the diaper cannot; the diaper level sets the
            // opposite.
            VC::EnableCollider(diapperCollider.get(), false);
            VC::EnableCollider(faceCollider.get(), true);
            is_start_baby_cry = true;
            if (has_to_show_tutorial == 0) {
                // Delayed because InitLevel starts the countdown after this method returns; a
                // pause made at once would be undone by that start.
                if (auto* timer = CountDownTimerLED::Instance()) timer->Invoke("PauseTimer", kTutorialHold);
                PlayTutorial();  // its first hint
            }
            return;
        }
        case VC::LEVEL_DIAPER_CHANGE_SIMPLE:
            SetMapPoint(1);
            activatePath(5);
            // ResetAllObjects does not bring these back, so the level shows them itself.
            for (const Obj* d : {&diapper1, &diapper2, &diapper3}) SetShown(*d, true);
            VC::EnableCollider(diapperCollider.get(), true);
            SetShown(diapperCrib, true);
            VC::SetMateraial(diapperCrib.get(), 1);
            VC::EnableCollider(faceCollider.get(), false);
            EnableGlow(5, false);
            VC::EnableCollider(dustbin.get(), true);
            is_start_baby_cry = true;
            return;
        case VC::LEVEL_FIND_TOY_SIMPLE: SetupFindToy(); return;
        case VC::LEVEL_PLAY_MUSIC_DEVICE:
            is_start_baby_cry = true;
            SetShown(music_phone, true);
            SetShown(music_phone_hand, false);
            EnableGlow(8, true);
            VC::EnableCollider(faceCollider.get(), true);
            // The marker follows the phone's own position through the overload that takes a
            // vector, so moving the phone in the scene needs no change to mapPositions.
            if (music_phone) SetMapPoint(music_phone->transform()->position());
            activatePath(56);
            selectedToyId = 0;
            return;
        case VC::LEVEL_MOTHER_POOP_SIMPLE:
            SetMapPoint(7);
            activatePath(22);
            wanaPoop = true;
            // The reset hid this panel, so it is shown before the starting fill is set.
            SetShown(poopProgress, true);
            ShowPoopFill(kPoopStartFill);
            EnableGlow(6, true);
            return;
        case VC::LEVEL_EXTINGUISH_FIRE:
            SetShown(fire_extinguisher, true);
            SetShown(fire_extinguisher_hand, false);
            current_plate_id = 0;
            // The reset hid the fires and silenced them; this level alone turns both on again.
            ShowAll(fireObjects, true);
            FireSounds(true);
            EnableGlow(7, true);
            activatePath(55);
            SetMapPoint(27);
            return;
        default: return;
    }
}

void ReferenceManagerLED::SetupFindToy() {
    activatePath(33);
    VC::EnableCollider(diapperCollider.get(), false);
    VC::EnableCollider(faceCollider.get(), true);
    // Set before the loop, the glow and the message, which all read it.
    RequiredToyId = kYellowBall;
    SetMapPoint(19);
    // Only the asked toy can be aimed at.
    for (int i = 0; i < static_cast<int>(roomToys.size()); ++i) {
        const Obj& toy = roomToys[static_cast<size_t>(i)];
        if (!toy) continue;
        // The tag and the collider change together for every toy, so whatever an earlier level
        // left on the others is overwritten.
        const bool asked = i == RequiredToyId;
        toy->SetTag(asked ? "Usable" : "Untagged");
        VC::EnableCollider(toy.get(), asked);
    }
    // The toys' glow slots start at 14 in highlightedObjects, so the ball with index 2 uses slot
    // 16.
    EnableGlow(RequiredToyId + 14, false);
    if (Obj toy = At(roomToys, RequiredToyId)) {
        // The scale is kept before the growth, so that ResetAllObjects can restore it exactly: 1
        // becomes 1.4 here and 1 again later.
        selectedToyScale = toy->transform()->localScale();
        toy->transform()->SetLocalScale(selectedToyScale * kToyGrowth);
        hasToySizeIncreased = true;
    }
    // Reads currentLevel, which InitLevel has already set to this type.
    SetMessage(0);
    if (Baby* b = BabyOf(baby)) b->StopAllBabyAnims();
    is_start_baby_cry = true;
}

void ReferenceManagerLED::PickupSound(const wm::Transform& at) {
    if (auto* sounds = SoundsManagerLED::Instance())
        PickupSounds::ClipAt(sounds->pickup_clip, at.position(), PickupSounds::kPickupVolume);
}

std::string ReferenceManagerLED::ToyName(int id) const {
    // Missing texts or an unknown id give an empty name, so the callers can format their message
    // without a check of their own.
    const MsgArrayLED* texts = MsgArrayLED::Instance();
    if (!texts || id < 0 || id >= static_cast<int>(texts->toyNames.size())) return {};
    return texts->toyNames[static_cast<size_t>(id)];
}

// Shows step n of the current level's texts. A level or step outside the lists keeps the text
// already on screen.
void ReferenceManagerLED::SetMessage(int n) {
    const MsgArrayLED* texts = MsgArrayLED::Instance();
    if (!texts || !currentTaskMsg || currentLevel < 0 || currentLevel >= static_cast<int>(texts->taskMsgList.size()))
        return;
    const auto& steps = texts->taskMsgList[static_cast<size_t>(currentLevel)];
    if (n < 0 || n >= static_cast<int>(steps.size())) return;
    // The toy's name goes to Format for every level, not only for the one that asks for a toy.
    currentTaskMsg->text = MsgArray::Format(steps[static_cast<size_t>(n)], ToyName(RequiredToyId));
}

void ReferenceManagerLED::showErrorMsg() {
    heard.emplace_back("showErrorMsg");
    isErrorShown = true;
    if (errorText) {
        const MsgArrayLED* texts = MsgArrayLED::Instance();
        // The refusal is the second text of the level's list, index 1, so the list needs at least
        // two. Otherwise the old text stays and the dialog opens all the same.
        const bool known = texts && currentLevel >= 0 && currentLevel < static_cast<int>(texts->msgList.size()) &&
                           texts->msgList[static_cast<size_t>(currentLevel)].size() > 1;
        if (known) errorText->text = MsgArray::Format(texts->msgList[static_cast<size_t>(currentLevel)][1], ToyName(RequiredToyId));
    }
    SetShown(errorDialog, true);
    // The clock stands still while the refusal is read; onErrorOk is the counterpart that lets it
    // run again.
    if (auto* timer = CountDownTimerLED::Instance()) timer->PauseTimer();
}

void ReferenceManagerLED::onErrorOk() {
    isErrorShown = false;
    SetShown(errorDialog, false);
    if (auto* timer = CountDownTimerLED::Instance()) timer->PlayTimer();
}

// Does nothing when no baby is set or the object carries no Baby component.
void ReferenceManagerLED::SetBabyDrinkingMilkAnim(bool val) {
    if (Baby* b = BabyOf(baby)) b->SetBabyDrinkingMilkAnim(val);
}

void ReferenceManagerLED::SetBabyHappyAnim(bool val) {
    if (Baby* b = BabyOf(baby)) b->SetBabyHappyAnim(val);
}

}  // namespace led
