/*
 * Lets a carrier take items from a pile and keeps them in order on its back. A pile's trigger
 * starts a coroutine that offers the top item step by step; an accepted item is retagged, detached
 * and handed to its Effect, which flies it to the carrier. Update turns the number of landed items
 * into the full and empty flags that the pile steps and the drop-offs read. Cell gives the back's
 * layout, shared by the landing marker and by the re-sorting after a delivery.
 */
#include "minigames/arcade/stacking/PlayerManager.h"

#include "core/SetShown.h"
#include "engine/core/World.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/MethodTable.h"
#include "engine/platform/Haptics.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/stacking/AIController.h"
#include "minigames/arcade/stacking/Effect.h"
#include "minigames/arcade/stacking/ItemKinds.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"
#include "minigames/arcade/stacking/ReferenceManager.h"
#include "minigames/arcade/stacking/Slerper.h"
#include "minigames/arcade/stacking/Target.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(PlayerManager)

namespace {
// The wait comes after each step, so the first item is not held back by it.
constexpr float kPileInterval = 0.3f;
constexpr float kAlertTime = 1.5f;
}  // namespace

// The name must match the string ManagePlayerStack gives to Invoke.
void PlayerManager::BindMethods(wm::MethodTable& t) { t.Add("TurnAlertOff", &PlayerManager::TurnAlertOff); }

// The full and empty flags, playerCounter and currnetItemHeight are not visited: they are run
// state and start from their initialisers.
void PlayerManager::visit(wm::FieldVisitor& v) {
    v.field("barrelParentInPlayer", barrelParentInPlayer);
    v.field("currentPlayerStackLimit", currentPlayerStackLimit);
    v.field("currentActivePlayerIndex", currentActivePlayerIndex);
    v.field("MaxText", MaxText);
    v.field("grabItemAudioclip", grabItemAudioclip);
    v.field("onPlayerStackFull", onPlayerStackFull);
    v.field("placementPositions", placementPositions);
    v.field("totalPlacements", totalPlacements);
    v.field("obj2", obj2);
}

// Listeners hear the event once before the first Update. It carries no argument, so they have to
// read isPlayerStackFull themselves.
void PlayerManager::Start() {
    isPlayerStackFull = false;
    RaiseFull();
    audioSource_ = GetComponent<wm::AudioSource>();
    SetShown(MaxText, false);
}

// An item in flight has no parent, so it counts only once it hangs on the back holder.
int PlayerManager::Carried() const { return static_cast<int>(Items().size()); }

// Returns a snapshot in child order, empty when there is no holder. The pointers are raw, so use
// them at once and do not store them.
std::vector<wm::Transform*> PlayerManager::Items() const {
    std::vector<wm::Transform*> items;
    if (!barrelParentInPlayer) return items;
    for (wm::Transform* child : barrelParentInPlayer->transform()->children())
        if (!obj2 || child != obj2->transform()) items.push_back(child);
    return items;
}

void PlayerManager::RaiseFull() { onPlayerStackFull.Invoke(); }

void PlayerManager::Update() {
    // With any other index the full flag keeps its last value and no event is raised here. With
    // index 0 the event goes out every frame, not just on a change; at a limit of 10, nine items
    // give false and ten give true.
    if (currentActivePlayerIndex == 0) {
        isPlayerStackFull = Carried() >= currentPlayerStackLimit;
        RaiseFull();
    }
    if (!isPlayerStackFull) {
        // Refreshed only while the back is not full, and once a frame, so readers see the state of
        // the last Update.
        isPlayerStackEmpty = Carried() == 0;
        if (MaxText && MaxText->activeSelf()) MaxText->SetActive(false);
    } else {
        SetShown(MaxText, true);
    }
}

// Null for a carrier without an AIController, so callers test it before steering.
AIController* PlayerManager::Rival() const { return GetComponent<AIController>(); }

// Stops the former loop first, so a carrier runs one pile loop at a time. The flag must be set
// before the start because PileLoop tests it.
void PlayerManager::StartTriggerEnterCoroutine(wm::Transform* pile) {
    if (routine_) StopCoroutine(routine_);
    isTriggerEnter = true;
    routine_ = StartCoroutine(PileLoop(wm::Ref<wm::Transform>(pile)));
}

void PlayerManager::StopTriggerEnterCoroutine(wm::Transform* pile) {
    isTriggerEnter = false;
    if (routine_) StopCoroutine(routine_);
    routine_ = 0;
    auto* ground = pile ? pile->GetComponent<ProductGroundPos>() : nullptr;
    // Only a pile left empty is checked off; one that still has items stays open for a later
    // visit.
    if (!ground || ground->Top()) return;
    if (ground->target) ground->target->hasCheckedOut = true;
    if (auto* rival = Rival()) rival->SetupUncheckedTarget();
}

wm::Coroutine PlayerManager::PileLoop(wm::Ref<wm::Transform> pile) {
    // Both are tested again after every wait, as the carrier may have left or the pile may be gone
    // by then.
    while (isTriggerEnter && pile) {
        PileStep(*pile);
        co_await wm::WaitForSeconds{kPileInterval};
    }
}

// One step has three outcomes: an empty pile is reported, a full back sends a rival to its drop
// point, and otherwise the top item is offered.
void PlayerManager::PileStep(wm::Transform& pile) {
    auto* ground = pile.GetComponent<ProductGroundPos>();
    if (!ground) return;
    AIController* rival = Rival();
    wm::Transform* top = ground->Top();
    if (!top) {
        // Runs at each step over an empty pile while the carrier stays, so OnStockFinish can come
        // more than once.
        ground->OnStockFinish.Invoke();
        if (ground->target) ground->target->hasCheckedOut = true;
        if (rival) {
            rival->SetupUncheckedTarget();
            if (isPlayerStackFull)
                rival->SetDropPointTarget();
            else
                rival->DestroyCurrentTartget();
        }
        return;
    }
    // The pile still has items here, so its target is not checked off.
    if (isPlayerStackFull) {
        if (rival) rival->SetDropPointTarget();
        return;
    }
    ManagePlayerStack(top, 1);
}

void PlayerManager::ManagePlayerStack(wm::Transform* item, int kind) {
    currentType = kind;
    if (!item || kind != 1) return;
    // PileStep returns before this when the back is full, so the alert shows for direct callers.
    if (isPlayerStackFull) {
        if (auto* refs = ReferenceManager::Instance()) SetShown(refs->maximumAlert, true);
        Invoke("TurnAlertOff", kAlertTime);
        return;
    }
    // Only a pile tag matches. After "DiaperPickup" becomes "Diaper" the same item finds no entry
    // here and cannot be taken twice.
    const ItemKind* kindOf = ItemKinds::ByPileTag(item->gameObject()->tag());
    if (!kindOf || Carried() > currentPlayerStackLimit) return;
    item->gameObject()->SetTag(std::string(kindOf->kindTag));
    ManageProduct(item);
}

// Both counters change at take-off, not on landing, and for every kind. StackInput reads
// numberOfDiapers to end the race and playerCounter as the score.
void PlayerManager::ManageProduct(wm::Transform* item) {
    ++playerCounter;
    --GameManager::numberOfDiapers;
    PlayVibration();
    PlayGrabSound();
    // A Slerper left on the item would go on writing its position and fight the fly-on.
    if (auto* arc = item->GetComponent<Slerper>()) wm::Destroy(arc);
    // The pile has to be read before the item is detached below. Its itemHeight becomes the row
    // height of the whole back; without a pile the last height stays.
    auto* pile = item->parent() ? item->parent()->GetComponent<ProductGroundPos>() : nullptr;
    if (pile) currnetItemHeight = pile->itemHeight;
    item->SetParent(nullptr);  // off the pile, so the next one is its top while this one flies
    auto* effect = item->GetComponent<Effect>();
    if (!effect) effect = item->gameObject()->AddComponent<Effect>();
    effect->catchEffect(barrelParentInPlayer ? barrelParentInPlayer->transform() : transform(), this);
}

// Fills a row column by column, then moves up. With 2 placements and a height of 0.35, item 5
// lands in column 1 of row 2, at y 0.70. A placement count below 1 is treated as 1 to avoid
// dividing by zero, and a column without a position gets x 0.
glm::vec3 PlayerManager::Cell(int n) const {
    const int columns = std::max(1, totalPlacements);
    const int column = n % columns;
    const float x = column < static_cast<int>(placementPositions.size()) ? placementPositions[column].x : 0.0f;
    return {x, currnetItemHeight * static_cast<float>(n / columns), 0};
}

wm::Transform* PlayerManager::GetLastStackObjectPosition() {
    if (!obj2) return barrelParentInPlayer ? barrelParentInPlayer->transform() : transform();
    // Items are numbered from 0, so the count of landed items is also the index of the next free
    // cell.
    obj2->transform()->SetLocalPosition(Cell(Carried()));
    return obj2->transform();
}

// Renumbers the items from 0 in child order, which closes the gaps that deliveries leave.
void PlayerManager::ReArrangeStack() {
    if (!barrelParentInPlayer) return;
    int i = 0;
    for (wm::Transform* item : Items()) item->SetLocalPosition(Cell(i++));
}

void PlayerManager::PlayGrabSound() {
    if (IsPlayer() && audioSource_ && grabItemAudioclip) audioSource_->PlayOneShot(grabItemAudioclip, 0.8f);
}

void PlayerManager::PlayVibration() {
    if (IsPlayer()) wm::Haptics::Play(wm::HapticType::LightImpact);
}

void PlayerManager::TurnAlertOff() {
    if (auto* refs = ReferenceManager::Instance()) SetShown(refs->maximumAlert, false);
}

}  // namespace DiaperGame
