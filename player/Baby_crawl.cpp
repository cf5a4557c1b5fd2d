// The baby's crawl in the house's crawling level, and its turning toward the player.

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "chapters/house/ReferenceManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/core/GameObject.h"
#include "player/Baby.h"

namespace {
ReferenceManager* House() { return ReferenceManager::Instance(); }
// Without a ReferenceManager the level counts as not completed, and InCrawlingLevel is false too.
bool LevelCompleted() { return House() && House()->is_current_level_completed; }
bool InCrawlingLevel() {
    return House() && House()->currentLevel == VariableConstants::LEVEL_GIVE_TOYS_TO_BABY_CRAWLING;
}
}  // namespace

void Baby::Start() {
    agent = GetComponent<wm::NavMeshAgent>();
}

// Picks a target, sets the pose and raises the flag that lets Update drive the agent. Arrive
// schedules this method again, so crawling and sitting alternate until the level is completed.
void Baby::StartCrawling() {
    ReferenceManager* house = House();
    if (LevelCompleted()) return;
    SetNextDestination();
    SetBabyCrawlingAnim(true);
    ReferenceManager::is_baby_crawling = true;
    // Forgetting the last destination makes Update send the agent again even if the new target
    // stands at the same position.
    sentTo_.reset();
    SoundsManager* sounds = SoundsManager::Instance();
    if (sounds && house && !house->isPaused && !house->is_current_level_completed)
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
        // With four targets and 1 as the current one, the draws 0, 1 and 2 become 0, 2 and 3. A
        // single target is simply chosen again.
        if (next >= currentTargetId) ++next;
    }
    currentTargetId = next;
    VariableConstants::CURRENT_DESTINATION = targets[next];
}

void Baby::SetnextTarget() {
    if (!agent || !VariableConstants::CURRENT_DESTINATION) return;
    const glm::vec3 to = VariableConstants::CURRENT_DESTINATION->position();
    if (sentTo_ && *sentTo_ == to) return;  // sending it again would start its route over
    // Refused while the agent is still off the mesh (on its way down from the cradle): sent
    // again next frame.
    if (agent->SetDestination(to)) sentTo_ = to;
}

bool Baby::PathComplete() const {
    // The distance means nothing for this route while the path is still being worked out, so that
    // is tested first. Being near enough is not sufficient either: an agent that has a path must
    // also have come to rest.
    return agent && !agent->pathPending() &&
           agent->remainingDistance() <= agent->stoppingDistance &&
           (!agent->hasPath() || agent->velocity() == glm::vec3(0));
}

void Baby::Update() {
    if (!ReferenceManager::is_baby_crawling || !InCrawlingLevel() || !agent || !agent->isActiveAndEnabled()) return;
    // Read before SetnextTarget fills sentTo_. In the frame of the first send the agent may still
    // report its old route as finished, so arrival is tested from the next frame on.
    const bool fresh = !sentTo_;
    SetnextTarget();
    if (!fresh && PathComplete()) Arrive();
}

void Baby::Arrive() {
    // Lowered first so that Update does not arrive again next frame. The flag and the sound end in
    // every case, while sitting down and the next crawl need an active baby in an unfinished
    // crawling level.
    ReferenceManager::is_baby_crawling = false;
    if (SoundsManager* sounds = SoundsManager::Instance()) sounds->StopPreviousSound();
    if (!gameObject()->activeInHierarchy() || !InCrawlingLevel() || LevelCompleted()) return;
    SetBabyCrawlingAnim(false);
    SetBabySitIdleAnim(true);
    if (House()->HasBabyItem) House()->SetMapPoint(transform()->position());
    // Cancelling first leaves at most one crawl waiting.
    CancelInvoke("StartCrawling");
    Invoke("StartCrawling", kRecrawlDelay);
}

void Baby::LateUpdate() {
    if (!has_to_change_baby_direction || !InCrawlingLevel()) return;
    ReferenceManager* house = House();
    if (!house->fpsPlayer) return;
    glm::vec3 toPlayer = house->fpsPlayer->transform()->position() - transform()->position();
    // Dropping the height difference keeps the baby upright; if nothing is left, there is no
    // direction to turn to.
    toPlayer.y = 0;
    if (toPlayer == glm::vec3(0)) return;
    // Measured from +z toward +x: a player at offset (3, 0, 0) gives 90 degrees. The slerp covers
    // half of the remaining turn each frame, so 90 degrees off becomes 45, then 22.5.
    const float yaw = glm::degrees(std::atan2(toPlayer.x, toPlayer.z));
    transform()->SetRotation(
        glm::slerp(transform()->rotation(), wm::EulerToQuat({0, yaw, 0}), 0.5f));
}
