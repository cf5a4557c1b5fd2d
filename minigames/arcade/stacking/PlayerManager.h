#pragma once
// A carrier of the stacking games (the player or the race's rival): the items on its back,
// its limit, the pile loop that takes a pile's top item every 0.3 s, and its score.

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/EventList.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"

namespace DiaperGame {

class AIController;

class PlayerManager : public wm::MonoBehaviour {
    WM_COMPONENT_NAMED(PlayerManager, wm::MonoBehaviour, "DiaperGame.PlayerManager")
public:
    static void BindMethods(wm::MethodTable& t);
    void visit(wm::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void StartTriggerEnterCoroutine(wm::Transform* pile);
    void StopTriggerEnterCoroutine(wm::Transform* pile);
    // Offers one item: only kind 1 (from a pile) is ever taken.
    void ManagePlayerStack(wm::Transform* item, int kind);
    void ManageProduct(wm::Transform* item);
    wm::Transform* GetLastStackObjectPosition();
    void ReArrangeStack();
    void PlayGrabSound();
    void PlayVibration();
    void TurnAlertOff();

    // Items on the back; the landing marker among them is not one.
    int Carried() const;
    std::vector<wm::Transform*> Items() const;
    bool IsPlayer() const { return gameObject()->CompareTag("Player"); }
    // The cell of item n on the back.
    glm::vec3 Cell(int n) const;

    wm::Ref<wm::GameObject> barrelParentInPlayer, MaxText, obj2;
    int currentPlayerStackLimit = 10;
    bool isPlayerStackFull = false, isPlayerStackEmpty = true;
    int currentActivePlayerIndex = 0;
    int playerCounter = 0;
    int currentType = 1;
    float currnetItemHeight = 0.23f;
    std::shared_ptr<const wm::AudioClip> grabItemAudioclip;
    wm::EventList onPlayerStackFull;
    std::vector<glm::vec3> placementPositions;
    int totalPlacements = 2;
    bool isTriggerEnter = false;

private:
    wm::Coroutine PileLoop(wm::Ref<wm::Transform> pile);
    void PileStep(wm::Transform& pile);
    void RaiseFull();
    AIController* Rival() const;
    wm::CoroutineId routine_ = 0;
    wm::Ref<wm::AudioSource> audioSource_;
};

}  // namespace DiaperGame
