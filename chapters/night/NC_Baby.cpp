/*
 * Drives the baby through boolean animator parameters and matches the body's turn and sound to
 * them. Most setters first clear other states, then set their own parameter, and several read it
 * back from the animator to choose between the state's pose and the idle one. Clearing the cry
 * state also turns the baby to idle and stops the sound, so a new turn or clip has to come after
 * it.
 */
#include "chapters/night/NC_Baby.h"

#include "chapters/house/ReferenceManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(NC_Baby)

namespace {
const glm::vec3 kMilkRotation{-87.769f, 90, 0};
const glm::vec3 kAngryRotation{-81.54f, 90, 0};
const glm::vec3 kSitRotation{0, 90, 0};
constexpr size_t kNoClip = static_cast<size_t>(-1);
// The house's ReferenceManager exists only when that scene's objects are present; some poses turn
// the baby only then.
bool HouseRunning() { return ReferenceManager::Instance() != nullptr; }
}  // namespace

void NC_Baby::BindMethods(wm::MethodTable& t) {
    t.Add("StopAllBabyAnims", &NC_Baby::StopAllBabyAnims);
    t.Add("SetBabyCryAnim", &NC_Baby::SetBabyCryAnim);
    t.Add("SetBabyDrinkingMilkAnim", &NC_Baby::SetBabyDrinkingMilkAnim);
    t.Add("SetBabyAngryAnim", &NC_Baby::SetBabyAngryAnim);
    t.Add("SetBabySleepAnim", &NC_Baby::SetBabySleepAnim);
    t.Add("ShowBabyBlanket", &NC_Baby::ShowBabyBlanket);
    t.Add("SetBabyCrawlingAnim", &NC_Baby::SetBabyCrawlingAnim);
    t.Add("SetBabySitIdleAnim", &NC_Baby::SetBabySitIdleAnim);
    t.Add("SetBabySitHappyAnim", &NC_Baby::SetBabySitHappyAnim);
    t.Add("SetBabySitCryAnim", &NC_Baby::SetBabySitCryAnim);
    t.Add("PlayBabyDropingAnim", &NC_Baby::PlayBabyDropingAnim);
}

void NC_Baby::visit(wm::FieldVisitor& v) {
    v.field("babyAnimator", babyAnimator);
    v.field("currentTargetId", currentTargetId);
    v.field("babysource", babysource);
}

void NC_Baby::Start() {
    Turn(NC_ReferenceManager::baby_idle_rotation);
    if (!babysource) babysource = GetComponentInChildren<wm::AudioSource>();
}

void NC_Baby::Set(const char* parameter, bool value) {
    if (babyAnimator) babyAnimator->SetBool(parameter, value);
}

bool NC_Baby::Reads(const char* parameter) const { return babyAnimator && babyAnimator->GetBool(parameter); }

void NC_Baby::Turn(const glm::vec3& degrees) { transform()->SetLocalEulerAngles(degrees); }

void NC_Baby::PlaySound(size_t clip) {
    auto* sounds = SoundManager_Main::Instance();
    if (!sounds || clip == kNoClip) return;
    // The same lookup as in Start, repeated so that a sound asked for before Start still finds its
    // source.
    if (!babysource) babysource = GetComponentInChildren<wm::AudioSource>();
    sounds->PlayBabySound(babysource.get(), sounds->ClipAt(clip), false);
}

void NC_Baby::StopSound() {
    if (auto* sounds = SoundManager_Main::Instance()) sounds->StopBabySound();
}

// The branch follows what the animator reports, not the value the caller passed. For
// SetBabyHappyAnim(true, rot) the cry reset first gives idle and silence, then isHappy reads true,
// so the baby turns to rot and clip 13 plays.
void NC_Baby::Settle(const char* parameter, const glm::vec3& on, size_t clip) {
    if (Reads(parameter)) {
        Turn(on);
        PlaySound(clip);
    } else {
        Turn(NC_ReferenceManager::baby_idle_rotation);
        StopSound();
    }
}

void NC_Baby::StopAllBabyAnims() {
    for (const char* p : {"isHappy", "isClapping", "isHappy", "isDrinkingMilk", "isLaughing", "isAngry"}) Set(p, false);
    // Goes through the setter rather than Set, because its off branch also restores the idle turn
    // and stops the sound. Without an animator it returns early and neither happens.
    SetBabyCryAnim(false);
    for (const char* p : {"isSleeping", "isSitLaughing", "isSitHappy", "isSitCrying", "isSitIdl", "isCrawling", "isIdle"})
        Set(p, false);
}

void NC_Baby::SetBabyCryAnim(bool val) {
    if (!babyAnimator) return;
    // Only the true case clears the rest. StopAllBabyAnims calls back with false, so the two
    // methods don't call each other without end.
    if (val) StopAllBabyAnims();
    Set("isCrying", val);
    Settle("isCrying", NC_ReferenceManager::baby_cry_rotation, kCryClip);
}

void NC_Baby::SetBabyHappyAnim(bool val, const glm::vec3& rot) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isHappy", val);
    Settle("isHappy", rot, kHappyClip);
}

void NC_Baby::SetBabyDrinkingMilkAnim(bool val) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isDrinkingMilk", val);
    Settle("isDrinkingMilk", kMilkRotation, kMilkClip);
}

void NC_Baby::SetBabyAngryAnim(bool val) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isAngry", val);
    // No sound and no off branch: the cry reset above has already turned the baby to idle and
    // silenced it.
    if (Reads("isAngry")) Turn(kAngryRotation);
}

void NC_Baby::SetBabySleepAnim(bool val) {
    if (!babyAnimator) return;
    StopAllBabyAnims();
    Set("isSleeping", val);
}

// Finds the blanket by place in the hierarchy: the first child of the parent's second child.
// Reordering those objects in the scene makes this show or hide something else.
void NC_Baby::ShowBabyBlanket(bool val) {
    wm::Transform* parent = transform()->parent();
    if (!parent || parent->childCount() < 2) return;
    wm::Transform* holder = parent->GetChild(1);
    if (holder->childCount() > 0) SetShown(holder->GetChild(0)->gameObject(), val);
}

void NC_Baby::SetBabyLaughingAnim(bool val, const glm::vec3& rot, float) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isLaughing", val);
    if (!Reads("isLaughing")) {
        Turn(NC_ReferenceManager::baby_idle_rotation);
        StopSound();
        return;
    }
    // Outside the house rot is ignored and the baby keeps the idle turn left by the cry reset.
    if (HouseRunning()) Turn(rot);
    PlaySound(kHappyClip);
}

void NC_Baby::SetBabyClappingAnim(bool val, const glm::vec3& rot) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isClapping", val);
    if (Reads("isClapping")) Turn(rot);
}

void NC_Baby::SetBabySitIdleAnim(bool val) {
    StopAllBabyAnims();
    Set("isIdl", !val);
    Set("isSitIdl", val);
}

void NC_Baby::SetBabySitHappyAnim(bool val) {
    StopAllBabyAnims();
    if (val && HouseRunning()) Turn(kSitRotation);
    Set("isSitHappy", val);
}

void NC_Baby::SetBabySitCryAnim(bool val) {
    StopAllBabyAnims();
    // The turn and the cry clip must follow StopAllBabyAnims, which would otherwise undo both.
    // With false, that clearing alone gives the idle turn and the silence.
    if (val) {
        Turn(kSitRotation);
        PlaySound(kCryClip);
    }
    Set("isSitCrying", val);
}
