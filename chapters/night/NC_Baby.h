#pragma once
// The night's baby: its animator states, the body turn that goes with each and its sounds.

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"

namespace wm {
class Animator;
class AudioSource;
}  // namespace wm

class NC_Baby : public wm::MonoBehaviour {
    WM_COMPONENT(NC_Baby, wm::MonoBehaviour)
public:
    static constexpr size_t kCryClip = 9, kHappyClip = 13, kMilkClip = 18;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;

    wm::Ref<wm::Animator> babyAnimator;
    int currentTargetId = 0;
    wm::Ref<wm::AudioSource> babysource;

    void StopAllBabyAnims();
    void SetBabyCryAnim(bool val);
    void SetBabyHappyAnim(bool val, const glm::vec3& rot);
    void SetBabyDrinkingMilkAnim(bool val);
    void SetBabyAngryAnim(bool val);
    void SetBabySleepAnim(bool val);
    void ShowBabyBlanket(bool val);
    void SetBabyLaughingAnim(bool val, const glm::vec3& rot, float valume);
    void SetBabyClappingAnim(bool val, const glm::vec3& rot);
    void SetBabyCrawlingAnim(bool val) { Set("isCrawling", val); }
    void SetBabySitIdleAnim(bool val);
    void SetBabySitHappyAnim(bool val);
    void SetBabySitCryAnim(bool val);
    void PlayBabyDropingAnim(bool val) { Set("isDrinking", val); }

private:
    void Set(const char* parameter, bool value);
    bool Reads(const char* parameter) const;
    void Turn(const glm::vec3& degrees);
    void PlaySound(size_t clip);
    static void StopSound();
    // A state that reads on turns to `on` with its clip, off turns back to idle in silence.
    void Settle(const char* parameter, const glm::vec3& on, size_t clip);
};
