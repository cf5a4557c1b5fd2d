// Pouring, spoon feeding, powder and drops at the cradle.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::startPowderAnim() {}

void ReferenceManager::StartDropsAnim() {}

void ReferenceManager::PlayFeedingAnim() {}
