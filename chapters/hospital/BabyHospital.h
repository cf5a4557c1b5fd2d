#pragma once
// Every copy of the baby in the hospital scene (crib, hands, scale, bed): one operation per
// state sets its animator, turns it to that state's pose and starts or stops its voice in
// whichever chapter's sound singleton is present.

#include <glm/vec3.hpp>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoBehaviour.h"

class BabyHospital : public wm::MonoBehaviour {
    WM_COMPONENT(BabyHospital, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    wm::Ref<wm::Animator> babyAnimator;
    wm::Ref<wm::AudioSource> babySource;  // the hospital singleton plays the cry on it
    int currentTargetId = 0;

    void SetBabyCryAnim(bool val);
    void PlayBabyDropingAnim(bool val);
    void SetBabyHappyAnim(bool val);
    void SetBabyDrinkingMilkAnim(bool val);
    void SetBabyAngryAnim(bool val);
    void SetBabySleepAnim(bool val);
    void SetBabyLaughingAnim(bool val, float volume = 0);
    void SetBabyClappingAnim(bool val);
    void SetBabyCrawlingAnim(bool val);
    void SetBabySitIdleAnim(bool val);
    void SetBabySitHappyAnim(bool val);
    void SetBabySitCryAnim(bool val);
    void StopAllBabyAnims();

private:
    void Set(const char* name, bool val) const;
    bool Get(const char* name) const;
    void Turn(const glm::vec3& angles);
    wm::Animator* Own() const { return GetComponent<wm::Animator>(); }
    // Sets `name` after the crying stops and turns to `angles` when it reads true.
    void Mood(const char* name, bool val, const glm::vec3& angles);
    void Seated(const char* name, bool val, bool crying);
    void CryVoice(bool on) const;
    void HospitalCry() const;
};
