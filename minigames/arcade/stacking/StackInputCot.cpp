/*
 * Runs a cot's drop-off, which tries one delivery per accepted entry instead of looping. Entering
 * disarms the zone and starts a timer that arms it again; leaving resets the entry flags and, once
 * the cot has been served, switches its collider off. A delivered item flies to its slot while the
 * Arrive coroutine waits, hides it, raises OnMovementDone and counts the cot as done. A carrier
 * with nothing suitable gets the cot's alert instead.
 */
#include "minigames/arcade/stacking/StackInputCot.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/MethodTable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Haptics.h"
#include "engine/time/Time.h"
#include "frontend/ChildCarePopupHandler.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/stacking/CotManager.h"
#include "minigames/arcade/stacking/ItemKinds.h"
#include "minigames/arcade/stacking/PlayerManager.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(StackInputCot)

namespace {
constexpr int kRemainingForHintText = 4;
}

// The name must match the string OnTriggerEnter gives to Invoke and CancelInvoke.
void StackInputCot::BindMethods(wm::MethodTable& t) { t.Add("EnableInteraction", &StackInputCot::EnableInteraction); }

void StackInputCot::visit(wm::FieldVisitor& v) {
    v.field("inputArea", inputArea);
    v.field("spawnRate1", spawnRate1);
    v.field("maxStackableCount", maxStackableCount);
    v.field("interactionTag", interactionTag);
    v.field("onTriggerEnterEvent", onTriggerEnterEvent);
}

CotManager* StackInputCot::Cot() const { return GetComponent<CotManager>(); }

// Null unless the collider belongs to a carrier with this zone's interactionTag, so both triggers
// ignore everything else.
PlayerManager* StackInputCot::Serves(wm::Collider* other) const {
    PlayerManager* carrier = ProductGroundPos::CarrierOf(other);
    return carrier && carrier->gameObject()->CompareTag(interactionTag) ? carrier : nullptr;
}

void StackInputCot::OnTriggerEnter(wm::Collider* other) {
    PlayerManager* carrier = Serves(other);
    // While disarmed, entries are ignored until EnableInteraction runs, or until Deliver arms the
    // zone again.
    if (!carrier || !isInteractionState) return;
    isInteractionState = false;
    ChildCarePopupHandler::currentTime = 0;
    if (!isDone) {
        isDone = true;
        onTriggerEnterEvent.Invoke();
        playerStanding = true;
        GiveInpuToMachineFromUserOrMachine(*carrier);
    }
    // Dropping the pending call first leaves one timer, counted from the latest accepted entry.
    CancelInvoke("EnableInteraction");
    Invoke("EnableInteraction", kRearmDelay);
}

void StackInputCot::OnTriggerExit(wm::Collider* other) {
    if (!Serves(other)) return;
    // The box goes off on leaving, not on delivery, so this exit still comes through and hides the
    // alert.
    if (isItemStacked)
        if (auto* box = GetComponent<wm::BoxCollider>()) box->SetEnabled(false);  // a served cot stops reacting
    isDone = false;
    playerStanding = false;
    if (CotManager* cot = Cot()) cot->HideAlertMsg();
}

void StackInputCot::EnableInteraction() {
    isInteractionState = true;
    isDone = false;
}

void StackInputCot::GiveInpuToMachineFromUserOrMachine(PlayerManager& carrier) {
    const float now = wm::Time::time();
    // Too early or with an empty back, the visit ends without an alert and without a new time
    // stamp.
    if (now <= lastSpawn1 + spawnRate1 || carrier.Carried() == 0) {
        carrier.ReArrangeStack();
        return;
    }
    wm::Transform* item = DropOffStep::TopmostOfKind(carrier, inputProductTag);
    if (!item || static_cast<int>(inputAreaInfo.size()) > maxStackableCount) {
        // The alert is for a carrier that does hold items, but none that can be placed here.
        if (CotManager* cot = Cot()) cot->ShowAlertMsg();
        carrier.ReArrangeStack();
    } else {
        // Chosen before the push, since the slot search reads the list.
        const int slot = checkEmptyPlaces();
        inputAreaInfo.push_back({wm::Ref<wm::Transform>(item), slot});
        Deliver(carrier, *item, slot);
    }
    lastSpawn1 = now;
}

void StackInputCot::Deliver(PlayerManager& carrier, wm::Transform& item, int slot) {
    const ItemKind* named = ItemKinds::ByName(item.gameObject()->name());
    if (!named) {  // an item that is no kind: the burst shows and the zone stays armed
        isInteractionState = true;
        DropOffStep::ShowBurst();
        return;
    }
    if (named->kindTag != inputProductTag) return;
    wm::Haptics::Play(wm::HapticType::LightImpact);
    wm::Transform& area = inputArea ? *inputArea->transform() : *transform();
    const glm::vec3 from = carrier.barrelParentInPlayer ? carrier.barrelParentInPlayer->transform()->position()
                                                        : carrier.transform()->position();
    const glm::vec3 to = DropOffStep::LandingPoint(area, slot, named->kindTag == "Diaper");
    // The coroutine outlives this call, so it gets Refs that it can test after its wait.
    StartCoroutine(Arrive(wm::Ref<PlayerManager>(&carrier), wm::Ref<wm::Transform>(&item)));
    DropOffStep::SendAlongArc(item, from + glm::vec3(0, 1, 0), to, area);
    if (auto* manager = GameManager::Instance()) --manager->cottonCounter;
    carrier.ReArrangeStack();
    // Tells OnTriggerExit that the cot is served.
    isItemStacked = true;
}

// The grab sound plays at the start; the rest waits for kSettleTime so that the item can land
// first. If the item is gone by then, the event and the count still follow.
wm::Coroutine StackInputCot::Arrive(wm::Ref<PlayerManager> carrier, wm::Ref<wm::Transform> item) {
    if (carrier) carrier->PlayGrabSound();
    co_await wm::WaitForSeconds{DropOffStep::kSettleTime};
    if (item) item->gameObject()->SetActive(false);
    OnMovementDone.Invoke();
    ChildCarePopupHandler::isStartTime = false;
    auto* manager = GameManager::Instance();
    // Without a GameManager there is no cot count to lower, but OnMovementDone has already been
    // raised.
    if (!manager) co_return;
    // Lowered first, then compared: going from 6 to 5 changes nothing, while 5 to 4 turns the
    // instruction text on, as does every later cot.
    if (--manager->remainingCots <= kRemainingForHintText) ChildCarePopupHandler::setInstructionText = true;
}

}  // namespace DiaperGame
