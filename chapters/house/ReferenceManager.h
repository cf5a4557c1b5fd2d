#pragma once
// The house chapter controller, as far as the game core calls it today.

#include "core/Singleton.h"

class ReferenceManager : public Singleton<ReferenceManager> {
    WM_COMPONENT(ReferenceManager, Singleton<ReferenceManager>)
public:
    // Moves the mini-map marker to the current step's map point.
    void SetMapPoint() { ++mapPointMoves; }
    // The level's time ran out.
    void OnGameOver() { ++gameOvers; }

    int mapPointMoves = 0;
    int gameOvers = 0;
};
