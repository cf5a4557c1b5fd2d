#pragma once
// The baby in every chapter scene: one operation per pose sets its animator, turns it to the
// chapter's pose angle and starts or stops the matching sound of the chapter present; in the
// house's crawling level it crawls from target to target, sits, and crawls on 12 s later.

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "core/ObjectPosition.h"
#include "engine/anim/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/nav/NavMeshAgent.h"

class Baby : public wm::MonoBehaviour {
    WM_COMPONENT(Baby, wm::MonoBehaviour)
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;

    static constexpr float kRecrawlDelay = 12;  // seconds seated before the next crawl

    wm::Ref<wm::Animator> babyAnimator;
    bool is_navigating = false;
    std::vector<wm::Ref<wm::Transform>> targets;  // crawl destinations
    int currentTargetId = 0;
    wm::Ref<wm::NavMeshAgent> agent;
    ObjectPosition transform1, transform2, transform3, transform4, transform5, transform6;
    bool has_to_change_baby_direction = false;  // set by the house controller in the crawling level

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Poses.
    void SetBabyCrawlingAnim(bool v);
    void SetBabySitIdleAnim(bool v);
    void SetBabyCryAnim(bool v);
    void PlayBabyDropingAnim(bool v);
    void SetBabyHappyAnim(bool v);
    void SetBabyDrinkingMilkAnim(bool v);
    void SetBabyAngryAnim(bool v);
    void SetBabySleepAnim(bool v);
    void SetBabyLaughingAnim(bool v, float volume);
    void SetBabyClappingAnim(bool v);
    void SetBabySitHappyAnim(bool v);
    void SetBabySitCryAnim(bool v);
    void StopAllBabyAnims();

    // The crawl.
    void StartCrawling();
    void SetNextDestination();
    // Sends the agent to the current destination when it has moved since it was last sent.
    void SetnextTarget();
    bool PathComplete() const;
    static int GenerateRandomId(int min, int max);

private:
    void Set(const char* parameter, bool v);
    bool Get(const char* parameter) const;
    void Turn(const glm::vec3& angles);
    void Arrive();

    std::optional<glm::vec3> sentTo_;  // where the agent was last sent
};
