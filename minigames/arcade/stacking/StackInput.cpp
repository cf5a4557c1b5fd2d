/*
 * Runs a drop-off zone of the race. A carrier with the right tag starts a coroutine on entry; each
 * round either tidies its back, delivers one item of the accepted kind or, when the back is empty,
 * tests for the end of the race. The time stamp in lastSpawn1 spaces the attempts, and
 * inputAreaInfo records which slot each registered item was given. The static isGameComplete is
 * shared by the drop-offs and halts their deliveries once the race is over.
 */
#include "minigames/arcade/stacking/StackInput.h"

#include "core/VariableConstants.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/StaticReset.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/time/Time.h"
#include "frontend/ChildCarePopupHandler.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/MGUIController.h"
#include "minigames/arcade/stacking/ItemKinds.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"
#include "minigames/arcade/stacking/Slerper.h"
#include "minigames/arcade/stacking/SoundManager.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(StackInput)

namespace {
const bool reset [[maybe_unused]] = wm::StaticReset::Add("DiaperGame.StackInput", [] { StackInput::isGameComplete = false; });
}

void StackInput::visit(wm::FieldVisitor& v) {
    v.field("inputArea", inputArea);
    v.field("spawnRate1", spawnRate1);
    v.field("maxStackableCount", maxStackableCount);
    v.field("inputProductTag", inputProductTag);
    v.field("interactionTag", interactionTag);
    v.field("onTriggerEnterEvent", onTriggerEnterEvent);
}

void StackInput::Start() {
    isGameComplete = false;
    playerStanding = false;
    // A wrong tag is only logged. The zone still runs, but Deliver sends off no item, since no
    // kind can match.
    if (!ItemKinds::ByKindTag(inputProductTag))
        wm::Log::Error("drop-off " + gameObject()->name() + " takes \"" + inputProductTag + "\", which no item is");
}

void StackInput::OnTriggerEnter(wm::Collider* other) {
    PlayerManager* carrier = ProductGroundPos::CarrierOf(other);
    if (!carrier || !carrier->gameObject()->CompareTag(interactionTag)) return;
    if (interactionTag == "Player") ChildCarePopupHandler::currentTime = 0;
    // Nothing in this class clears isDone, so the event fires on the first accepted entry and not
    // on later ones.
    if (!isDone) {
        isDone = true;
        onTriggerEnterEvent.Invoke();
    }
    isTriggerEnter = true;
    // Entering again replaces the running loop, so two loops never serve this zone at once.
    if (routine_) StopCoroutine(routine_);
    routine_ = StartCoroutine(ZoneLoop(wm::Ref<PlayerManager>(carrier)));
}

// Any collider leaving stops the loop of the carrier inside, which must step out and in.
void StackInput::OnTriggerExit(wm::Collider* other) {
    isTriggerEnter = false;
    if (routine_) StopCoroutine(routine_);
    routine_ = 0;
    PlayerManager* carrier = ProductGroundPos::CarrierOf(other);
    if (!carrier || !carrier->gameObject()->CompareTag(interactionTag)) return;
    playerStanding = false;
    // Closes the gaps that delivered items left on the back.
    carrier->ReArrangeStack();
}

// Rounds may come faster than deliveries: the pace is set by spawnRate1 in the step, and the
// rounds between just tidy the back.
wm::Coroutine StackInput::ZoneLoop(wm::Ref<PlayerManager> carrier) {
    while (isTriggerEnter && carrier) {
        playerStanding = true;
        GiveInpuToMachineFromUserOrMachine(*carrier);
        co_await wm::WaitForSeconds{DropOffStep::kLoopInterval};
    }
}

void StackInput::GiveInpuToMachineFromUserOrMachine(PlayerManager& carrier) {
    if (isGameComplete) return;
    const float now = wm::Time::time();
    // The bound itself still waits: with a rate of 1 and a last attempt at 5.0, a round at 6.0 is
    // refused and one at 6.1 goes on.
    if (now <= lastSpawn1 + spawnRate1) {
        carrier.ReArrangeStack();
        return;
    }
    if (carrier.Carried() > 0) {
        ChildCarePopupHandler::isStartTime = false;
        wm::Transform* item = DropOffStep::TopmostOfKind(carrier, inputProductTag);
        if (!item || static_cast<int>(inputAreaInfo.size()) > maxStackableCount)
            carrier.ReArrangeStack();
        else
            Deliver(carrier, *item);
    } else {
        EndTest(carrier);
    }
    // Also stamped when nothing was delivered, so a failed attempt or an end test waits the full
    // interval too.
    lastSpawn1 = now;
}

void StackInput::Deliver(PlayerManager& carrier, wm::Transform& item) {
    // The slot must be chosen before the push, because the choice is made from the list as it
    // stands. The entry is added before the name is checked, so each outcome below registers the
    // item.
    const int slot = checkEmptyPlaces();
    inputAreaInfo.push_back({wm::Ref<wm::Transform>(&item), slot});
    const ItemKind* named = ItemKinds::ByName(item.gameObject()->name());
    if (!named) {  // an item that is no kind: the burst shows, the item stays on the back
        DropOffStep::ShowBurst();
        return;
    }
    if (named->kindTag != inputProductTag) return;  // registered here, but it stays on the back
    PlayVibrationAndSound(carrier);
    // Without an inputArea the drop-off's own transform is the landing area.
    wm::Transform& area = inputArea ? *inputArea->transform() : *transform();
    const glm::vec3 from = carrier.barrelParentInPlayer ? carrier.barrelParentInPlayer->transform()->position()
                                                        : carrier.transform()->position();
    DropOffStep::SendAlongArc(item, from + glm::vec3(0, 1, 0),
                              DropOffStep::LandingPoint(area, slot, named->kindTag == "Diaper"), area);
    // Falls for every item sent off, whatever its kind.
    if (auto* manager = GameManager::Instance()) --manager->cottonCounter;
}

void StackInput::EndTest(const PlayerManager& carrier) {
    // Both tests are needed: the piles can be used up while items are still on the back, and the
    // back can be empty while piles remain.
    if (GameManager::numberOfDiapers > 0 || !carrier.isPlayerStackEmpty) return;
    // Set before anything else, so later rounds return early and the result is worked out once.
    isGameComplete = true;
    auto* manager = GameManager::Instance();
    // Without a GameManager the race counts as won.
    const bool won = !manager || manager->IsPlayerWinner();
    // Both results are stored before the shell is looked up, so they are kept even if no panel can
    // be shown.
    MGUIController::IS_PLAYER_WIN = won;
    VariableConstants::IS_MOTHER_WIN_IN_MINIGAME = won;
    auto* shell = MGUIController::Instance();
    if (!shell) {
        wm::Log::Error("the diaper race ended in a scene without the mini-game shell");
        return;
    }
    // The scores need both carriers; the complete panel below is shown either way.
    if (manager && manager->allPlayers.size() >= 2 && manager->allPlayers[0] && manager->allPlayers[1])
        shell->ShowLocalCompletePanel(won, manager->allPlayers[0]->playerCounter, manager->allPlayers[1]->playerCounter);
    shell->ShowCompletePanel();
}

void StackInput::PlayVibrationAndSound(const PlayerManager& carrier) {
    // The rival's deliveries give no vibration or sound.
    if (!carrier.IsPlayer()) return;
    wm::Haptics::Play(wm::HapticType::LightImpact);
    if (auto* sound = SoundManager::Instance()) sound->PlayItemPlaceSound();
}

}  // namespace DiaperGame
