/*
 * Drives one baby's animator booleans, local rotation and voice together. Most operations first
 * end the crying, through SetBabyCryAnim(false) or StopAllBabyAnims, then set their own boolean,
 * turn the baby and start or stop a sound. That order matters, since the clearing step would
 * otherwise undo the new state or silence its sound. The chapter is told by which singletons
 * exist, and each sound call is skipped when its manager is absent.
 */
#include "chapters/hospital/BabyHospital.h"

#include "chapters/hospital/ReferenceManager_Hospital.h"
#include "chapters/hospital/SoundManager_Hospital.h"
#include "chapters/house/ReferenceManager.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

WM_REGISTER_COMPONENT(BabyHospital)

namespace {

void Stop(const wm::Ref<wm::AudioSource>& s) {
    if (s) s->Stop();
}

bool InHospital() { return ReferenceManager_Hospital::Instance() != nullptr; }
bool InHouse() { return ReferenceManager::Instance() != nullptr; }

// Shared by the laughing, angry and clapping poses.
constexpr glm::vec3 kLaughing{-81.54f, 90, 0};

}  // namespace

void BabyHospital::BindMethods(wm::MethodTable& t) {
    t.Add("SetBabyCryAnim", &BabyHospital::SetBabyCryAnim);
    t.Add("SetBabyHappyAnim", &BabyHospital::SetBabyHappyAnim);
    t.Add("SetBabyAngryAnim", &BabyHospital::SetBabyAngryAnim);
    t.Add("SetBabySitIdleAnim", &BabyHospital::SetBabySitIdleAnim);
    t.Add("StopAllBabyAnims", &BabyHospital::StopAllBabyAnims);
}

void BabyHospital::visit(wm::FieldVisitor& v) {
    v.field("babyAnimator", babyAnimator);
    v.field("babySource", babySource);
    v.field("currentTargetId", currentTargetId);
}

// Without an animator this does nothing and Get reads false, so callers that test Get then take
// their "off" path.
void BabyHospital::Set(const char* name, bool val) const {
    if (babyAnimator) babyAnimator->SetBool(name, val);
}

bool BabyHospital::Get(const char* name) const { return babyAnimator && babyAnimator->GetBool(name); }

void BabyHospital::Turn(const glm::vec3& angles) { transform()->SetLocalEulerAngles(angles); }

// Crying is ended through SetBabyCryAnim rather than a plain Set, because its voice and root
// motion must be undone as well. The two functions call each other, but only SetBabyCryAnim(true)
// comes back here, so the recursion ends after one round.
void BabyHospital::StopAllBabyAnims() {
    for (const char* name : {"isHappy", "isClapping", "isHappy", "isDrinkingMilk", "isLaughing", "isAngry"}) Set(name, false);
    SetBabyCryAnim(false);
    for (const char* name : {"isSleeping", "isSitLaughing", "isSitHappy", "isSitCrying", "isSitIdl", "isCrawling", "isIdle"})
        Set(name, false);
}

void BabyHospital::HospitalCry() const {
    if (auto* hospital = SoundManager_Hospital::Instance())
        hospital->PlayBabySound(babySource.get(), hospital->ClipAt(SoundManager_Hospital::kBabyCryClip), false);
}

void BabyHospital::CryVoice(bool on) const {
    SoundsManager* house = SoundsManager::Instance();
    SoundManager_Shoping* shopping = SoundManager_Shoping::Instance();
    // Each manager that exists plays the cry; they are not alternatives.
    if (on) {
        if (house) house->PlayBabyCrySound();
        if (shopping) shopping->PlayBabyCrySound();
        return HospitalCry();
    }
    if (house) Stop(house->babyCrySound);
    // The cry is entry 2 of the shop's sources, so the list needs at least three.
    if (shopping && shopping->sound_AS.size() > 2) Stop(shopping->sound_AS[2]);
    // The same stop ends the laughing voice, which is why crying must be ended before a happy
    // sound starts and not after.
    if (auto* hospital = SoundManager_Hospital::Instance()) hospital->StopBabySound();
}

// In the plan's first level the crying baby lies on its own animation's root motion.
void BabyHospital::SetBabyCryAnim(bool val) {
    if (!babyAnimator) return;
    // Must come before isCrying is set, because it clears that boolean too.
    if (val) StopAllBabyAnims();
    Set("isCrying", val);
    wm::Animator* own = Own();
    if (val) {
        if (InHospital() && VariableConstants::CURRENT_LEVEL_ID_OF_LP == 0) {
            if (own) {
                // Root motion doubles as the mark that this lying pose is in use; the false branch
                // looks for it to know there is something to undo. The animator is off while the
                // baby is turned and comes back on at the end.
                own->applyRootMotion = true;
                own->SetEnabled(false);
            }
            Turn({-74, 90, 0});
        } else if (ReferenceManager_Hospital* hospital = ReferenceManager_Hospital::Instance()) {
            // After the injection the baby lies turned over, 180 degrees about z; before it, the
            // seated angle is used.
            Turn(hospital->has_injected ? glm::vec3{10, 0, 180} : glm::vec3{0, -2.5f, 0});
        }
    } else if (InHospital() && own && own->applyRootMotion) {
        // Runs once per lying cry, since clearing the mark makes further false calls leave the
        // rotation alone.
        Turn({-81, 90, 0});
        own->applyRootMotion = false;
    }
    CryVoice(val);
    if (own) own->SetEnabled(true);
}

void BabyHospital::SetBabyHappyAnim(bool val) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isHappy", val);
    SoundsManager* house = SoundsManager::Instance();
    // The pose and the house sound follow what the animator reports back, not `val`.
    if (Get("isHappy")) {
        Turn({-88.9f, 90, 0});
        if (house) house->PlayBabyHappySound();
    } else {
        Turn({-82, 90, 0});
        if (house) Stop(house->babyHappySound);
    }
    if (auto* shopping = SoundManager_Shoping::Instance()) shopping->PlayBabyHappySound();
}

void BabyHospital::SetBabyLaughingAnim(bool val, float) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isLaughing", val);
    SoundsManager* house = SoundsManager::Instance();
    SoundManager_Hospital* hospital = SoundManager_Hospital::Instance();
    if (Get("isLaughing")) {
        // Only the house turns the laughing baby; in the hospital this step leaves the rotation as
        // it was and just the voice changes.
        if (InHouse()) Turn(kLaughing);
        if (house) house->PlayBabyHappySound();
        if (hospital) hospital->PlayBabyHappySound();
        return;
    }
    if (house) Stop(house->babyHappySound);
    if (hospital) hospital->StopBabySound();
}

// Only crying is cleared here, so another mood set earlier keeps its boolean until it is switched
// off itself. Switching a mood off does not turn the baby back.
void BabyHospital::Mood(const char* name, bool val, const glm::vec3& angles) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set(name, val);
    if (Get(name)) Turn(angles);
}

void BabyHospital::SetBabyAngryAnim(bool val) { Mood("isAngry", val, kLaughing); }

void BabyHospital::SetBabyClappingAnim(bool val) { Mood("isClapping", val, kLaughing); }

void BabyHospital::SetBabyDrinkingMilkAnim(bool val) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isDrinkingMilk", val);
    SoundsManager* house = SoundsManager::Instance();
    // The milk sound exists only in the house manager; elsewhere just the animation changes.
    if (!house) return;
    if (Get("isDrinkingMilk"))
        house->PlayBabyMilkingSound();
    else
        Stop(house->babyMilkingSound);
}

void BabyHospital::SetBabySleepAnim(bool val) {
    if (!babyAnimator) return;
    // Sleep clears every state in the lists first, even when `val` is false, so waking leaves none
    // of them on.
    StopAllBabyAnims();
    Set("isSleeping", val);
}

// StopAllBabyAnims does not touch isDrinking, so it lasts until this is called with false.
void BabyHospital::PlayBabyDropingAnim(bool val) { Set("isDrinking", val); }

void BabyHospital::SetBabyCrawlingAnim(bool val) { Set("isCrawling", val); }

void BabyHospital::SetBabySitIdleAnim(bool val) {
    StopAllBabyAnims();
    // The two idles are opposites: true gives isIdl off and isSitIdl on, false the reverse.
    Set("isIdl", !val);
    Set("isSitIdl", val);
}

// Seated: turned to the chapter's seat and heard whatever `val`.
void BabyHospital::Seated(const char* name, bool val, bool crying) {
    // Stops the old voice and clears `name` itself, so it has to precede both the sound and the
    // Set at the end.
    StopAllBabyAnims();
    if (val) {
        // The house wins if both chapters' managers exist.
        if (InHouse())
            Turn({0, 90, 0});
        else if (InHospital())
            Turn({0, -2.5f, 0});
    }
    SoundsManager* house = SoundsManager::Instance();
    if (crying) {
        if (house) house->PlayBabyCrySound();
        HospitalCry();
    } else {
        if (house) house->PlayBabyHappySound();
        if (auto* hospital = SoundManager_Hospital::Instance()) hospital->PlayBabyHappySound();
    }
    Set(name, val);
}

void BabyHospital::SetBabySitHappyAnim(bool val) { Seated("isSitHappy", val, false); }

void BabyHospital::SetBabySitCryAnim(bool val) { Seated("isSitCrying", val, true); }
