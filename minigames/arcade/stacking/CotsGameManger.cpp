/*
 * Fits the piles to what the cots ask for and tells when the game is over. A delayed SetupItems
 * checks the scene, counts currentItemId over the cots and destroys the surplus items; each cot
 * asks IsAllCotsServed once it has been served. The cots' lists, itemtypesCount and items share
 * one index per kind, which is how a cot's choice leads to its pile.
 */
#include "minigames/arcade/stacking/CotsGameManger.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/World.h"
#include "minigames/arcade/GameManager.h"
#include "minigames/arcade/stacking/CotManager.h"
#include "minigames/arcade/stacking/ItemKinds.h"
#include "minigames/arcade/stacking/ProductGroundPos.h"

namespace DiaperGame {

WM_REGISTER_COMPONENT(CotsGameManger)

void CotsGameManger::BindMethods(wm::MethodTable& t) { t.Add("SetupItems", &CotsGameManger::SetupItems); }

void CotsGameManger::visit(wm::FieldVisitor& v) {
    v.field("itemtypesCount", itemtypesCount);
    v.field("cots", cots);
    v.field("items", items);
}

void CotsGameManger::Start() {
    Singleton::Start();
    // Cots draw their requests in their own Start; counting before that would find currentItemId
    // at -1 and skip them.
    Invoke("SetupItems", kSetupDelay);
}

std::vector<CotManager*> CotsGameManger::Cots() const {
    std::vector<CotManager*> out;
    if (!cots) return out;
    for (wm::Transform* child : cots->children())
        if (auto* cot = child->GetComponent<CotManager>()) out.push_back(cot);
    return out;
}

bool CotsGameManger::IsAllCotsServed() const {
    for (const CotManager* cot : Cots())
        if (!cot->isServed) return false;
    // Also true when there are no cots at all.
    return true;
}

void CotsGameManger::SetupItems() {
    // The check has to come before the trimming, as it wants piles of full size. A fault is only
    // logged and the setup goes on.
    if (const std::string fault = SceneFault(); !fault.empty()) wm::Log::Error("the cots game: " + fault);
    GetItemTypesCount();
    HideExtraItems();
}

// Adds to the numbers already in itemtypesCount, so they must be zero beforehand and this must run
// once.
void CotsGameManger::GetItemTypesCount() {
    for (const CotManager* cot : Cots())
        if (cot->currentItemId >= 0 && cot->currentItemId < static_cast<int>(itemtypesCount.size()))
            ++itemtypesCount[cot->currentItemId];
}

void CotsGameManger::HideExtraItems() {
    for (size_t kind = 0; kind < items.size() && kind < itemtypesCount.size(); ++kind) {
        if (!items[kind]) continue;
        const auto& pile = items[kind]->transform()->children();
        // Items from the count onwards go: two requests and a pile of five destroy items 2, 3 and
        // 4. The max keeps a negative count from turning into a huge unsigned start.
        for (size_t i = static_cast<size_t>(std::max(0, itemtypesCount[kind])); i < pile.size(); ++i)
            wm::Destroy(pile[i]->gameObject());
    }
}

std::string CotsGameManger::SceneFault() const {
    const auto all = Cots();
    if (all.empty()) return {};
    const auto& order = all.front()->totalCotItems;
    for (const CotManager* cot : all) {
        if (cot->totalCotItems.empty()) return cot->gameObject()->name() + " asks for nothing";
        if (cot->totalCotItems.size() != order.size()) return cot->gameObject()->name() + " lists other kinds";
        for (size_t i = 0; i < order.size(); ++i)
            if (cot->totalCotItems[i].itemTag != order[i].itemTag)
                return cot->gameObject()->name() + " lists the kinds in another order";
    }
    // The last kind is not drawn and needs no counter: four kinds need three entries.
    if (itemtypesCount.size() + 1 < order.size()) return "itemtypesCount has fewer entries than the kinds asked for";
    if (const auto* manager = GameManager::Instance(); manager && manager->remainingCots != static_cast<int>(all.size()))
        return "remainingCots is not the number of cots";
    for (const CotItem& entry : order)
        if (!ItemKinds::ByKindTag(entry.itemTag)) return "no item is of the kind \"" + entry.itemTag + "\"";
    // Only the first n - 1 entries are ever asked for: each needs a pile that can serve every cot.
    for (size_t kind = 0; kind + 1 < order.size(); ++kind) {
        const ProductGroundPos* pile = kind < items.size() ? items[kind].get() : nullptr;
        if (!pile || pile->transform()->childCount() < static_cast<int>(all.size()))
            return "the pile of \"" + order[kind].itemTag + "\" cannot serve every cot";
        for (const wm::Transform* item : pile->transform()->children()) {
            const ItemKind* named = ItemKinds::ByName(item->gameObject()->name());
            const ItemKind* tagged = ItemKinds::ByPileTag(item->gameObject()->tag());
            // Name and pile tag are looked up separately and must lead to the same ItemKind
            // object, whose kind must also be the pile's.
            if (!named || named != tagged || named->kindTag != order[kind].itemTag)
                return item->gameObject()->name() + " in the pile of \"" + order[kind].itemTag + "\" is not of that kind";
        }
    }
    return {};
}

}  // namespace DiaperGame
