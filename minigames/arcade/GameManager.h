#pragma once
// The stacking mini-games' manager: the items still lying in piles, the carriers of the race
// and the end rule's winner; the cots still waiting in the cots game.

#include <vector>

#include "engine/core/GameObject.h"
#include "minigames/arcade/Singleton.h"

namespace DiaperGame {

class PlayerManager;

class GameManager : public Singleton<GameManager> {
    WM_COMPONENT_NAMED(GameManager, Singleton<GameManager>, "DiaperGame.GameManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    // Bound to the shell's popup-closed event: what waits for play (the rival) comes in.
    void ShowHeldBack();

    // The sum over the piles of the items each still holds.
    int GetDiapersCount() const;
    // No rival took more than the player: ties go to the player.
    bool IsPlayerWinner() const;

    static inline int numberOfDiapers = 0;  // reset with the world's static state
    wm::Ref<wm::GameObject> diaperParent, MaxText;
    std::vector<wm::Ref<wm::GameObject>> heldBack;
    std::vector<wm::Ref<PlayerManager>> allPlayers;  // the player first
    bool moveCam = false;
    int remainingCots = 20;
    int cottonCounter = 0;
};

}  // namespace DiaperGame
