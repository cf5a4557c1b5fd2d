#pragma once
// A cot's zone in the cots game: the player walking in hands over one item of the kind the
// cot asks for; the zone rests 4 s after each entry, and a served cot stops reacting.

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "minigames/arcade/stacking/DropOffStep.h"

namespace DiaperGame {

class CotManager;
class PlayerManager;

class StackInputCot : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(StackInputCot, wm::MonoBehaviour, "DiaperGame.StackInputCot")
public:
    static constexpr float kRearmDelay = 4;

    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;

    void GiveInpuToMachineFromUserOrMachine(PlayerManager& carrier);
    void EnableInteraction();
    int checkEmptyPlaces() const { return DropOffStep::EmptySlot(inputAreaInfo, maxStackableCount); }

    wm::Ref<wm::GameObject> inputArea;
    float spawnRate1 = 1, lastSpawn1 = 0;
    int maxStackableCount = 0;
    std::string inputProductTag, interactionTag = "Player";
    std::vector<InputAreaInfo> inputAreaInfo;
    wm::EventList OnMovementDone, onTriggerEnterEvent;
    bool isInteractionState = true, isDone = false, isItemStacked = false, playerStanding = false;

private:
    CotManager* Cot() const;
    PlayerManager* Serves(wm::Collider* other) const;
    void Deliver(PlayerManager& carrier, wm::Transform& item, int slot);
    wm::Coroutine Arrive(wm::Ref<PlayerManager> carrier, wm::Ref<wm::Transform> item);
};

}  // namespace DiaperGame
