/*
 * Shows and hides slots during a drag and decides when the rows are full. ShowEmpty acts at once,
 * while HideEmpty and CheckIt start coroutines that wait first. The slots' CheckObjectStatus
 * components hold the state read here; when each row passes IsAllTypeDone and mouseUp is set, Done
 * raises DoneEvent.
 */
#include "minigames/arcade/dragsort/SortChecker.h"

#include <map>

#include "core/SetShown.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MethodTable.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "minigames/arcade/dragsort/CheckObjectStatus.h"
#include "minigames/arcade/dragsort/DragObject.h"

WM_REGISTER_COMPONENT(SortChecker)

void SortChecker::EmptyRowClass::visit(wm::FieldVisitor& v) {
    v.field("emptyObjects", emptyObjects);
    v.field("statusMain", statusMain);
}

SortChecker* SortChecker::_instance() {
    // Searches again whenever the kept reference is empty; the result is null if the scene has no
    // checker.
    if (!Instance) Instance = wm::World::FindObjectOfType<SortChecker>();
    return Instance.get();
}

void SortChecker::BindMethods(wm::MethodTable& t) {
    t.Add("CheckIt", &SortChecker::CheckIt);
    t.Add("HideEmpty", &SortChecker::HideEmpty);
}

void SortChecker::visit(wm::FieldVisitor& v) {
    v.field("emptyRows", emptyRows);
    v.field("DoneEvent", DoneEvent);
    v.field("allEmptyObjects", allEmptyObjects);
}

void SortChecker::Start() {
    if (const std::string fault = SceneFault(); !fault.empty()) wm::Log::Error("The row sort " + fault);
}

// Every item needs a free slot of its kind: the slot's tag, which its flag's tag repeats.
std::string SortChecker::SceneFault() const {
    std::map<std::string, int> room;
    for (const auto& slot : allEmptyObjects) {
        auto* status = slot ? slot->GetComponent<CheckObjectStatus>() : nullptr;
        if (!status || status->objectTag != slot->tag()) return "has a slot whose kind is not its tag";
        room[slot->tag()] += status->empty ? 1 : 0;
    }
    for (DragObject* item : wm::World::FindObjectsOfType<DragObject>()) {
        if (item->TargetTag.empty() || item->TargetTag != item->gameObject()->tag())
            return "has an item whose kind is not its tag: " + item->gameObject()->name();
        // Each item takes one place of its kind. With 2 free slots, three items bring the count to
        // 1, 0 and -1, and the third is the fault; a kind without slots starts at 0 and fails on
        // its first item.
        if (--room[item->TargetTag] < 0) return "has fewer free slots than items of the kind " + item->TargetTag;
    }
    return "";
}

namespace {

void ShowSlot(wm::GameObject* slot, bool shown) {
    slot->SetActive(shown);
    if (auto* box = slot->GetComponent<wm::BoxCollider>()) box->SetEnabled(shown);
}

}  // namespace

void SortChecker::ShowEmpty(wm::GameObject* dragObject) {
    for (const auto& slot : allEmptyObjects) {
        auto* status = slot ? slot->GetComponent<CheckObjectStatus>() : nullptr;
        // Occupied slots are passed over and stay as they are.
        if (!status || !status->empty) continue;
        ShowSlot(slot.get(), true);
        // Slots of another kind end up hidden with their collider off; a null dragObject hides all
        // the free ones.
        if (!dragObject || slot->tag() != dragObject->tag()) ShowSlot(slot.get(), false);
    }
}

void SortChecker::HideEmpty() { StartCoroutine(Hiding()); }

void SortChecker::CheckIt() { StartCoroutine(Checking()); }

// A missing slot or status counts as not done, while a row without slots counts as done.
bool SortChecker::IsAllTypeDone(const std::vector<wm::Ref<wm::GameObject>>& slots) {
    for (const auto& slot : slots) {
        auto* status = slot ? slot->GetComponent<CheckObjectStatus>() : nullptr;
        if (!status || !status->currentObject) return false;
    }
    return true;
}

wm::Coroutine SortChecker::Checking() {
    co_await wm::WaitForSeconds{kCheckSettle};
    // The index is a member, but nothing in the loop suspends, so overlapping checks can't disturb
    // each other's count. The first row that isn't full ends the check.
    for (i = 0; i < static_cast<int>(emptyRows.size()); ++i) {
        if (!IsAllTypeDone(emptyRows[static_cast<size_t>(i)].emptyObjects)) {
            wm::Log::Info("Not Done");
            succeeded = false;
            co_return;
        }
        wm::Log::Info("All Done");
        succeeded = true;
    }
    // mouseUp is read after the 0.5 s wait, so a change during the wait counts.
    if (succeeded && mouseUp) StartCoroutine(Done());
}

wm::Coroutine SortChecker::Done() {
    co_await wm::WaitForSeconds{kDoneDelay};
    DoneEvent.Invoke();
}

wm::Coroutine SortChecker::Hiding() {
    co_await wm::WaitForSeconds{kHideDelay};
    for (const auto& slot : allEmptyObjects) SetShown(slot, false);
}
