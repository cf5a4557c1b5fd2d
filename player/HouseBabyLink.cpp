/*
 * Keeps the state shared between the baby and the house in static members, and looks up the house
 * controller anew on each call instead of storing it.
 */
#include "player/HouseBabyLink.h"

#include "chapters/house/ReferenceManager.h"
#include "engine/core/StaticReset.h"

namespace {
// Registers the reset during static initialisation, since static members outlive the objects that
// use them.
const bool registered [[maybe_unused]] =
    wm::StaticReset::Add("HouseBabyLink", [] { HouseBabyLink::Reset(); });
}

ReferenceManager* HouseBabyLink::House() {
    return ReferenceManager::Instance();
}

int HouseBabyLink::CurrentLevel() {
    ReferenceManager* house = House();
    return house ? house->currentLevel : -1;
}

void HouseBabyLink::SetMapPoint(float x, float y, float z) {
    mapPoint = {x, y, z};
    // Counts calls, so sending the same point twice adds two.
    ++mapPointMoves;
}

void HouseBabyLink::Reset() {
    is_baby_crawling = is_current_level_completed = isPaused = HasBabyItem = false;
    mapPoint = glm::vec3(0);
    mapPointMoves = 0;
}
