// The baby's crawl in the house's crawling level, and its turning toward the player.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "chapters/house/ReferenceManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "player/Baby.h"
#include "player/HouseBabyLink.h"

using Link = HouseBabyLink;

void Baby::Start() {
    agent = GetComponent<wm::NavMeshAgent>();
}

void Baby::StartCrawling() {
    ReferenceManager* house = Link::House();
    if (house && Link::is_current_level_completed) return;
    SetNextDestination();
    SetBabyCrawlingAnim(true);
    Link::is_baby_crawling = true;
    sentTo_.reset();
    SoundsManager* sounds = SoundsManager::Instance();
    if (sounds && house && !Link::isPaused && !Link::is_current_level_completed)
        sounds->PlayMSound(gameObject(), sounds->baby_crawling_sound, 1);
}

void Baby::SetNextDestination() {
    const int n = static_cast<int>(targets.size());
    if (n == 0) return;
    int next = currentTargetId;
    if (currentTargetId < 0 || currentTargetId >= n) {
        next = GenerateRandomId(0, n);
    } else if (n > 1) {
        // Uniform over the others: draw among n - 1 and step over the current one.
        next = GenerateRandomId(0, n - 1);
        if (next >= currentTargetId) ++next;
    }
    currentTargetId = next;
    VariableConstants::CURRENT_DESTINATION = targets[next];
}

void Baby::SetnextTarget() {
    if (!agent || !VariableConstants::CURRENT_DESTINATION) return;
    const glm::vec3 to = VariableConstants::CURRENT_DESTINATION->position();
    if (sentTo_ && *sentTo_ == to) return;  // sending it again would start its route over
    agent->SetDestination(to);
    sentTo_ = to;
}

bool Baby::PathComplete() const {
    return agent && !agent->pathPending() &&
           agent->remainingDistance() <= agent->stoppingDistance &&
           (!agent->hasPath() || agent->velocity() == glm::vec3(0));
}

void Baby::Update() {
    const bool crawlingLevel =
        Link::CurrentLevel() == VariableConstants::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING;
    if (!Link::is_baby_crawling || !crawlingLevel || !agent || !agent->isActiveAndEnabled()) return;
    const bool fresh = !sentTo_;
    SetnextTarget();
    if (!fresh && PathComplete()) Arrive();
}

void Baby::Arrive() {
    Link::is_baby_crawling = false;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->StopPreviousSound();
    const bool stillCrawlingLevel =
        Link::CurrentLevel() == VariableConstants::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING;
    if (!gameObject()->activeInHierarchy() || !stillCrawlingLevel ||
        Link::is_current_level_completed)
        return;
    SetBabyCrawlingAnim(false);
    SetBabySitIdleAnim(true);
    if (Link::HasBabyItem) {
        const glm::vec3 at = transform()->position();
        Link::SetMapPoint(at.x, at.y, at.z);
    }
    CancelInvoke("StartCrawling");
    Invoke("StartCrawling", kRecrawlDelay);
}

void Baby::LateUpdate() {
    if (!has_to_change_baby_direction ||
        Link::CurrentLevel() != VariableConstants::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING)
        return;
    ReferenceManager* house = Link::House();
    if (!house || !house->fpsPlayer) return;
    glm::vec3 toPlayer = house->fpsPlayer->transform()->position() - transform()->position();
    toPlayer.y = 0;
    if (toPlayer == glm::vec3(0)) return;
    const float yaw = glm::degrees(std::atan2(toPlayer.x, toPlayer.z));
    transform()->SetRotation(
        glm::slerp(transform()->rotation(), wm::EulerToQuat({0, yaw, 0}), 0.5f));
}
