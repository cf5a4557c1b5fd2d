// The baby's fields, the methods scenes and animation events reach by name, and its poses
// with their per-chapter angles and sounds.

#include "core/RunningChapter.h"
#include "player/Baby.h"

#include "chapters/hospital/SoundManager_Hospital.h"
#include "chapters/shopping/SoundManager_Shoping.h"
#include "core/MyUtils.h"
#include "core/SoundsManager.h"
#include "engine/core/GameObject.h"
#include "lowmem/SoundsManagerLED.h"

WM_REGISTER_COMPONENT(Baby)

void Baby::BindMethods(wm::MethodTable& t) {
    t.Add("SetBabyCrawlingAnim", &Baby::SetBabyCrawlingAnim);
    t.Add("SetBabySitIdleAnim", &Baby::SetBabySitIdleAnim);
    t.Add("SetBabyCryAnim", &Baby::SetBabyCryAnim);
    t.Add("PlayBabyDropingAnim", &Baby::PlayBabyDropingAnim);
    t.Add("SetBabyHappyAnim", &Baby::SetBabyHappyAnim);
    t.Add("SetBabyDrinkingMilkAnim", &Baby::SetBabyDrinkingMilkAnim);
    t.Add("SetBabyAngryAnim", &Baby::SetBabyAngryAnim);
    t.Add("SetBabySleepAnim", &Baby::SetBabySleepAnim);
    // The method takes two parameters but a call by name brings one argument, so this wrapper
    // supplies the second. An argument that does not convert to bool returns false and leaves the
    // baby untouched.
    t.AddRaw("SetBabyLaughingAnim", [](wm::Component* c, const wm::Arg& arg) {
        bool v = false;
        if (!wm::MethodTable::Convert(arg, v)) return false;
        static_cast<Baby*>(c)->SetBabyLaughingAnim(v, 1);
        return true;
    });
    t.Add("SetBabyClappingAnim", &Baby::SetBabyClappingAnim);
    t.Add("SetBabySitHappyAnim", &Baby::SetBabySitHappyAnim);
    t.Add("SetBabySitCryAnim", &Baby::SetBabySitCryAnim);
    t.Add("StopAllBabyAnims", &Baby::StopAllBabyAnims);
    t.Add("StartCrawling", &Baby::StartCrawling);
    t.Add("SetNextDestination", &Baby::SetNextDestination);
}

void Baby::visit(wm::FieldVisitor& v) {
    v.field("babyAnimator", babyAnimator);
    v.field("is_navigating", is_navigating);
    v.field("targets", targets);
    v.field("currentTargetId", currentTargetId);
    v.field("transform1", transform1);
    v.field("transform2", transform2);
    v.field("transform3", transform3);
    v.field("transform4", transform4);
    v.field("transform5", transform5);
    v.field("transform6", transform6);
    v.field("has_to_change_baby_direction", has_to_change_baby_direction);
}

int Baby::GenerateRandomId(int min, int max) {
    return MyUtils::GenerateRandomId(min, max);
}

// Without an animator this does nothing, and Get reads false, so the methods below can call both
// freely.
void Baby::Set(const char* parameter, bool v) {
    if (babyAnimator) babyAnimator->SetBool(parameter, v);
}

bool Baby::Get(const char* parameter) const {
    return babyAnimator && babyAnimator->GetBool(parameter);
}

void Baby::Turn(const glm::vec3& angles) {
    // Replaces all three local angles at once, so when a method turns the baby twice the last turn
    // wins.
    transform()->SetLocalEulerAngles(angles);
}

namespace {

const glm::vec3 kHappy{-88.9f, 90, 0}, kNotHappy{-82, 90, 0}, kLively{-81.54f, 90, 0};

// The crying pose of the running chapter; other chapters keep the baby as it is.
std::optional<glm::vec3> CryAngle(bool crying) {
    // An angle comes back for crying false as well, so ending a cry also turns the baby: in the
    // house to -82 pitch, in the hospital to zero. A method with its own pose must therefore turn
    // after it ends the cry.
    if (RunningChapter::Is(Chapter::House) || RunningChapter::Is(Chapter::Shopping))
        return crying ? glm::vec3(-63.3f, 90, 0) : kNotHappy;
    if (RunningChapter::Is(Chapter::Hospital)) return crying ? glm::vec3(0, -2.5f, 0) : glm::vec3(0);
    return std::nullopt;
}

void Stop(const wm::Ref<wm::AudioSource>& s) {
    if (s) s->Stop();
}

void CrySound(bool on, bool withShopping) {
    // Any of these managers may be absent, so the sound goes to whichever ones have an instance.
    SoundsManager* house = SoundsManager::Instance();
    led::SoundsManagerLED* lite = led::SoundsManagerLED::Instance();
    SoundManager_Shoping* shopping = withShopping ? SoundManager_Shoping::Instance() : nullptr;
    SoundManager_Hospital* hospital = SoundManager_Hospital::Instance();
    if (on) {
        if (house) house->PlayBabyCrySound();
        if (lite) lite->PlayBabyCrySound();
        if (shopping) shopping->PlayBabyCrySound();
        if (hospital) hospital->PlayBabyCrySound(nullptr);
        return;
    }
    if (house) Stop(house->babyCrySound);
    if (lite) Stop(lite->babyCrySound);
    // The shopping cry is stopped through entry 2 of the list, which needs at least three entries.
    if (shopping && shopping->sound_AS.size() > 2) Stop(shopping->sound_AS[2]);
    if (hospital) hospital->StopBabySound();
}

// Covers only the house and lite managers; the shopping and hospital sounds are called by the
// methods that want them.
void HappySound(bool on) {
    SoundsManager* house = SoundsManager::Instance();
    led::SoundsManagerLED* lite = led::SoundsManagerLED::Instance();
    if (on) {
        if (house) house->PlayBabyHappySound();
        if (lite) lite->PlayBabyHappySound();
    } else {
        if (house) Stop(house->babyHappySound);
        if (lite) Stop(lite->babyHappySound);
    }
}

void MilkSound(bool on) {
    SoundsManager* house = SoundsManager::Instance();
    led::SoundsManagerLED* lite = led::SoundsManagerLED::Instance();
    if (on) {
        if (house) house->PlayBabyMilkingSound();
        if (lite) lite->PlayBabyMilkingSound();
    } else {
        if (house) Stop(house->babyMilkingSound);
        if (lite) Stop(lite->babyMilkingSound);
    }
}

}  // namespace

void Baby::SetBabyCrawlingAnim(bool v) {
    Set("isCrawling", v);
}

void Baby::SetBabySitIdleAnim(bool v) {
    // The two parameters are kept opposite: sitting true gives isIdl false and isSitIdl true.
    Set("isIdl", !v);
    Set("isSitIdl", v);
}

void Baby::SetBabyCryAnim(bool v) {
    if (!babyAnimator) return;
    // StopAllBabyAnims calls back here with false, which skips this line, so the recursion ends
    // after one step. It has to run before isCrying is set, or it would clear the new value.
    if (v) StopAllBabyAnims();
    Set("isCrying", v);
    // Pose and sound follow the value read back from the animator rather than the argument.
    const bool crying = Get("isCrying");
    if (auto angle = CryAngle(crying)) Turn(*angle);
    CrySound(crying, true);
}

void Baby::PlayBabyDropingAnim(bool v) {
    // isDrinking is a separate parameter from the isDrinkingMilk used for the milk animation; the
    // pose, the sounds and the other parameters stay as they are.
    if (babyAnimator) Set("isDrinking", v);
}

void Baby::SetBabyHappyAnim(bool v) {
    if (!babyAnimator) return;
    // Ending the cry comes first because it stops the cry sound and may turn the baby; the turn
    // below then sets the final angle. In the hospital the pitch goes to 0 and then to -88.9 when
    // happy.
    SetBabyCryAnim(false);
    Set("isHappy", v);
    const bool happy = Get("isHappy");
    Turn(happy ? kHappy : kNotHappy);
    HappySound(happy);
    if (SoundManager_Shoping* shopping = SoundManager_Shoping::Instance())
        shopping->PlayBabyHappySound();
}

void Baby::SetBabyDrinkingMilkAnim(bool v) {
    if (!babyAnimator) return;
    // Drinking has no angle of its own, so the baby keeps whichever one ending the cry gives.
    SetBabyCryAnim(false);
    Set("isDrinkingMilk", v);
    MilkSound(Get("isDrinkingMilk"));
}

void Baby::SetBabyAngryAnim(bool v) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isAngry", v);
    // When anger is switched off there is no turn here, and the angle left by ending the cry
    // stands.
    if (Get("isAngry")) Turn(kLively);
}

void Baby::SetBabySleepAnim(bool v) {
    if (!babyAnimator) return;
    // This clears isSleeping too, so the new value has to be set after it.
    StopAllBabyAnims();
    Set("isSleeping", v);
}

// The second parameter is unused. Laughing shares the happy sound, so switching it off also stops
// a happy sound that is still playing.
void Baby::SetBabyLaughingAnim(bool v, float) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isLaughing", v);
    const bool laughing = Get("isLaughing");
    if (laughing) Turn(kLively);
    HappySound(laughing);
}

void Baby::SetBabyClappingAnim(bool v) {
    if (!babyAnimator) return;
    SetBabyCryAnim(false);
    Set("isClapping", v);
    // Clapping uses the same angle as anger and laughter but starts no sound.
    if (Get("isClapping")) Turn(kLively);
}

namespace {
// The seated angle of the house or the hospital; none elsewhere.
std::optional<glm::vec3> SeatedAngle() {
    // The hospital angle equals its crying one, so sitting and crying there share a pose. Other
    // chapters keep the angle StopAllBabyAnims left.
    if (RunningChapter::Is(Chapter::House)) return glm::vec3(0, 90, 0);
    if (RunningChapter::Is(Chapter::Hospital)) return glm::vec3(0, -2.5f, 0);
    return std::nullopt;
}
}  // namespace

void Baby::SetBabySitHappyAnim(bool v) {
    // Goes first because it ends any cry, which can turn the baby, and clears isSitHappy; the
    // seated turn and the final Set both depend on following it.
    StopAllBabyAnims();
    if (v)
        if (auto angle = SeatedAngle()) Turn(*angle);
    if (SoundsManager* house = SoundsManager::Instance()) house->PlayBabyHappySound();
    if (led::SoundsManagerLED* lite = led::SoundsManagerLED::Instance()) lite->PlayBabyHappySound();
    if (SoundManager_Hospital* hospital = SoundManager_Hospital::Instance())
        hospital->PlayBabyHappySound();
    Set("isSitHappy", v);
}

void Baby::SetBabySitCryAnim(bool v) {
    // Must come before the sound calls as well: it stops the cry sounds, and would silence the one
    // started below.
    StopAllBabyAnims();
    if (v)
        if (auto angle = SeatedAngle()) Turn(*angle);
    if (SoundsManager* house = SoundsManager::Instance()) house->PlayBabyCrySound();
    if (led::SoundsManagerLED* lite = led::SoundsManagerLED::Instance()) lite->PlayBabyCrySound();
    if (SoundManager_Hospital* hospital = SoundManager_Hospital::Instance())
        hospital->PlayBabyCrySound(nullptr);
    Set("isSitCrying", v);
}

void Baby::StopAllBabyAnims() {
    // On an inactive baby, or one without an animator, nothing is reset, including the cry sound
    // and the angle.
    if (!gameObject()->activeInHierarchy() || !babyAnimator) return;
    for (const char* p :
         {"isHappy", "isClapping", "isHappy", "isDrinkingMilk", "isLaughing", "isAngry"})
        Set(p, false);
    // More than a parameter reset: it also stops the cry sounds and can turn the baby, so callers
    // set their own pose and sound afterwards. Happy and milk sounds are not stopped here.
    SetBabyCryAnim(false);
    for (const char* p : {"isSleeping", "isSitLaughing", "isSitHappy", "isSitCrying", "isSitIdl",
                          "isCrawling", "isIdle"})
        Set(p, false);
}
