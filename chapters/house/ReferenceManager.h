#pragma once
// The house chapter controller, as far as the game core calls it today.

#include "core/Singleton.h"
#include "engine/ui/Text.h"

class ReferenceManager : public Singleton<ReferenceManager> {
    WM_COMPONENT(ReferenceManager, Singleton<ReferenceManager>)
public:
    // Moves the mini-map marker to the current step's map point.
    void SetMapPoint() { ++mapPointMoves; }
    // The level's time ran out.
    void OnGameOver() { ++gameOvers; }

    int mapPointMoves = 0;
    int gameOvers = 0;
    int currentLevel = 0;                // the house level type being played
    wm::Ref<wm::Text> currentTaskMsg;    // the step text at the top of the screen
};
