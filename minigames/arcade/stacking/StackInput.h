#pragma once
// A drop-off of the diaper race: it serves one carrier and takes one kind, one item a
// second, into its landing slots; a carrier standing in it with an empty back after the
// last pile item was taken ends the race.

#include <string>
#include <vector>

#include "engine/core/EventList.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/physics/TriggerReceiver.h"
#include "minigames/arcade/stacking/DropOffStep.h"

namespace DiaperGame {

class PlayerManager;

class StackInput : public wm::MonoBehaviour, public wm::TriggerReceiver {
    WM_COMPONENT_NAMED(StackInput, wm::MonoBehaviour, "DiaperGame.StackInput")
public:
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void OnTriggerEnter(wm::Collider* other) override;
    void OnTriggerExit(wm::Collider* other) override;

    void GiveInpuToMachineFromUserOrMachine(PlayerManager& carrier);
    int checkEmptyPlaces() const { return DropOffStep::EmptySlot(inputAreaInfo, maxStackableCount); }
    void PlayVibrationAndSound(const PlayerManager& carrier);

    static inline bool isGameComplete = false;  // reset with the world's static state
    wm::Ref<wm::GameObject> inputArea;
    float spawnRate1 = 1, lastSpawn1 = 0;
    int maxStackableCount = 0;
    std::string inputProductTag, interactionTag = "Player";
    std::vector<InputAreaInfo> inputAreaInfo;
    wm::EventList onTriggerEnterEvent;
    bool isTriggerEnter = false, isDone = false, playerStanding = false;

private:
    wm::Coroutine ZoneLoop(wm::Ref<PlayerManager> carrier);
    void Deliver(PlayerManager& carrier, wm::Transform& item);
    void EndTest(const PlayerManager& carrier);
    wm::CoroutineId routine_ = 0;
};

}  // namespace DiaperGame
