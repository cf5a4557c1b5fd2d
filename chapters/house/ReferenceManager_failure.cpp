// Failure: the time-out and the game over. The dialogs and the rewarded retries come with
// the failure screens; until then a time-out only ends the level.

#include "chapters/house/ReferenceManager.h"

void ReferenceManager::OnGameOver() {
    ++gameOvers;
    isGameOvered = true;
}
