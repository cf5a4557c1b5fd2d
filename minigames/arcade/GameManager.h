#pragma once
// The stacking mini-games' game manager, as far as the front end reads it: the cots still
// waiting in the cots game. The games fill in the rest.

#include "minigames/arcade/Singleton.h"

namespace DiaperGame {

class GameManager : public Singleton<GameManager> {
    WM_COMPONENT_NAMED(GameManager, Singleton<GameManager>, "DiaperGame.GameManager")
public:
    void visit(wm::FieldVisitor& v) override { v.field("remainingCots", remainingCots); }

    int remainingCots = 20;
};

}  // namespace DiaperGame
