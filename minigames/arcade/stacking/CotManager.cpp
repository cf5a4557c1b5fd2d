/*
 * Runs one cot from request to served. Start hooks the zone's OnMovementDone and draws a request;
 * when the zone reports the item, OnItemDrop swaps the bubble for the item, marks the cot and asks
 * CotsGameManger whether others remain. The last cot opens the win panel and raises the static
 * OnLevelComplete, on which each subscribed cot stops its audio source.
 */
#include "minigames/arcade/stacking/CotManager.h"

#include <string>
#include <utility>

#include "core/SetShown.h"
#include "engine/anim/Animator.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "minigames/arcade/MGUIController.h"
#include "minigames/arcade/stacking/CotsGameManger.h"
#include "minigames/arcade/stacking/StackInputCot.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(CotManager)

namespace {
constexpr float kParticlesDelay = 0.2f, kHappyDelay = 0.5f, kHappyVolume = 0.7f;
}

void CotManager::BindMethods(wm::MethodTable& t) {
    // OnItemDrop starts both by name through Invoke, so these strings and the ones there have to
    // match.
    t.Add("PlayerCotParticles", &CotManager::PlayerCotParticles);
    t.Add("PlayHappySound", &CotManager::PlayHappySound);
}

void CotManager::visit(wm::FieldVisitor& v) {
    v.field("totalCotItems", totalCotItems);
    v.field("babyInCot", babyInCot);
    v.field("itemPop", itemPop);
    v.field("cotParticles", cotParticles);
    v.field("audioSource", audioSource);
    v.field("happclip", happclip);
    v.field("alertTxt", alertTxt);
}

void CotManager::OnEnable() { subscription_ = OnLevelComplete.Subscribe([this] { OnCompleteLevel(); }, this); }

void CotManager::OnDisable() { OnLevelComplete.Unsubscribe(subscription_); }

StackInputCot* CotManager::Zone() const { return GetComponent<StackInputCot>(); }

void CotManager::Start() {
    if (StackInputCot* zone = Zone()) zone->OnMovementDone.AddListener([this] { OnItemDrop(); });
    SetupCurrentItem();
}

void CotManager::SetupCurrentItem() {
    if (totalCotItems.empty()) return;  // CotsGameManger reports such a cot
    const int i = GenerateNextCotItem(currentItemId);
    currentItemId = i;
    // The entry is copied, so a later swap in the list leaves the current request as it is.
    cotItem = totalCotItems[i];
    StackInputCot* zone = Zone();
    if (zone) zone->inputProductTag = cotItem.itemTag;
    if (itemPop) {
        // Child i of the bubble is shown for entry i, so the children have to follow the order of
        // totalCotItems.
        if (i < itemPop->transform()->childCount()) itemPop->transform()->GetChild(i)->gameObject()->SetActive(true);
        itemPop->SetActive(true);
    }
    if (cotItem.isItemHideOnDemand) SetShown(cotItem.babyItem, false);
    if (zone) zone->isInteractionState = true;
    if (audioSource) audioSource->Play();
}

int CotManager::GenerateNextCotItem(int current) {
    const int n = static_cast<int>(totalCotItems.size());
    // Start's call passes the initial -1 and skips the swap, so the list keeps its scene order and
    // currentItemId means the same kind in each cot; CotsGameManger counts by it.
    if (current >= 0 && current < n) std::swap(totalCotItems[current], totalCotItems[n - 1]);
    // The upper bound is exclusive, so four entries draw 0, 1 or 2 and the last is left out.
    return wm::Random::Range(0, n - 1);  // gives 0 for a list of one
}

void CotManager::OnItemDrop() {
    SetShown(itemPop, false);
    SetShown(cotItem.babyItem, true);
    if (auto* collider = GetComponent<wm::Collider>()) collider->SetEnabled(false);
    // Set before IsAllCotsServed is asked below; otherwise the last cot would still count itself
    // as waiting and the game would not end.
    isServed = true;
    Invoke("PlayerCotParticles", kParticlesDelay);
    if (babyInCot)
        if (auto* animator = babyInCot->GetComponent<wm::Animator>()) animator->SetBool("cry", false);
    Invoke("PlayHappySound", kHappyDelay);
    auto* game = CotsGameManger::Instance();
    if (!game || !game->IsAllCotsServed()) return;
    MGUIController::IS_PLAYER_WIN = true;
    if (auto* shell = MGUIController::Instance())
        shell->ShowCompletePanel();
    else
        wm::Log::Error("the cots game ended in a scene without the mini-game shell");
    OnLevelComplete.Raise();
}

void CotManager::ShowAlertMsg() {
    if (!alertTxt) return;
    alertTxt->text = "Need " + cotItem.itemtagValue;
    alertTxt->gameObject()->SetActive(true);
}

void CotManager::HideAlertMsg() {
    if (alertTxt && alertTxt->gameObject()->activeSelf()) alertTxt->gameObject()->SetActive(false);
}

void CotManager::PlayerCotParticles() { SetShown(cotParticles, true); }

void CotManager::PlayHappySound() {
    if (audioSource && happclip) audioSource->PlayOneShot(happclip, kHappyVolume);
}

void CotManager::OnCompleteLevel() {
    if (audioSource) audioSource->Stop();
}

}  // namespace DiaperGame
