/*
 * Moves toys between four groups of objects, where the same child index means the same toy lying
 * about, in the hand, at its highlighted place and back in the room. OnToyPicked and OnToyPlaced
 * take that index from the manager's current interacted object id, so the children of the groups
 * have to keep the same order. Between the two calls the other scattered toys have their colliders
 * off, which keeps it to one toy at a time.
 */
#include "chapters/night/Level5.h"

#include "chapters/night/NC_Baby.h"
#include "chapters/night/NC_LevelManager.h"
#include "core/SetShown.h"
#include "frontend/TaskListManager.h"
#include "engine/core/GameObject.h"

WM_REGISTER_COMPONENT(Level5)

namespace {
// Gives null for an unset group or an index outside it, so callers test the result instead of the
// range.
wm::GameObject* Child(const wm::Ref<wm::GameObject>& group, int id) {
    if (!group || id < 0 || id >= group->transform()->childCount()) return nullptr;
    return group->transform()->GetChild(id)->gameObject();
}
}  // namespace

void Level5::BindMethods(wm::MethodTable& t) {
    t.Add("OnToyPicked", &Level5::OnToyPicked);
    t.Add("OnToyPlaced", &Level5::OnToyPlaced);
}

void Level5::visit(wm::FieldVisitor& v) {
    v.field("toys_room", toys_room);
    v.field("toys_hand", toys_hand);
    v.field("toys_highlighted", toys_highlighted);
    v.field("toys_scatterd", toys_scatterd);
    v.field("toys_counter", toys_counter);
}

// The leading :: matters: without it the name would find this member again and the call would
// recurse without end.
void Level5::SetShown(const Obj& object, bool shown) { ::SetShown(object, shown); }

bool Level5::IsToy(int id) const { return toys_room && id >= 0 && id < toys_room->transform()->childCount(); }

void Level5::MarkChild(const Obj& group, int id) const {
    wm::GameObject* target = IsToy(id) ? Child(group, id) : nullptr;
    auto* manager = Manager();
    if (!target || !manager) return;
    const glm::vec3 at = target->transform()->position();
    manager->SetMapPoint(&at, -1);
}

// Tries the indexes after from, wrapping, and from itself last. With four toys and from 3 it tries
// 0, 1, 2, 3. Adding count before the second % keeps a negative from in range: from -3 and k 1
// give -2, then 2. An empty group skips the loop, so there is no division by zero.
int Level5::NextScattered(int from) const {
    if (!toys_scatterd) return -1;
    const int count = toys_scatterd->transform()->childCount();
    for (int k = 1; k <= count; ++k) {
        const int id = ((from + k) % count + count) % count;
        if (Child(toys_scatterd, id)->activeSelf()) return id;
    }
    return -1;
}

void Level5::OnLevelInit() {
    if (auto* manager = Manager()) manager->ShowBabyClothes(true);
    MarkChild(toys_scatterd, NC_LevelManager::current_interacted_object_id);
    if (auto* baby = Baby()) {
        baby->SetBabySleepAnim(true);
        baby->ShowBabyBlanket(true);
    }
}

void Level5::SetCollidersOfChildren(wm::GameObject* obj, int id, bool val) {
    if (!obj) return;
    for (int c = 0; c < obj->transform()->childCount(); ++c)
        if (c != id) SetCollider(obj->transform()->GetChild(c)->gameObject(), val);
}

void Level5::OnToyPicked() {
    // Read once, so the marker set after OnInstructionComplete still belongs to the toy just
    // picked.
    const int id = NC_LevelManager::current_interacted_object_id;
    if (IsToy(id)) {
        if (auto* toy = Child(toys_scatterd, id)) toy->SetActive(false);
        if (auto* toy = Child(toys_hand, id)) toy->SetActive(true);
        if (auto* place = Child(toys_highlighted, id)) place->SetActive(true);
        SetCollidersOfChildren(toys_scatterd.get(), id, false);
    }
    if (auto* manager = Manager()) manager->OnInstructionComplete(-2);
    MarkChild(toys_highlighted, id);
}

void Level5::OnToyPlaced() {
    const int id = NC_LevelManager::current_interacted_object_id;
    if (auto* toy = Child(toys_hand, id)) toy->SetActive(false);
    if (auto* toy = Child(toys_room, id)) toy->SetActive(true);
    ++toys_counter;
    auto* manager = Manager();
    // Toys one to three pass -1 and go on to the colliders and the marker; the fourth passes -2
    // and returns, as no toy is left to point at.
    if (toys_counter >= kToys) {
        if (manager) manager->OnInstructionComplete(-2);
        return;
    }
    if (manager) manager->OnInstructionComplete(-1);
    if (auto* tasks = TaskListManager::Instance()) tasks->SetTaskCompletedIncrementedly();
    // Toys placed earlier get their colliders back too, but those scattered copies are already
    // inactive.
    SetCollidersOfChildren(toys_scatterd.get(), id, true);
    // The next toy still lying about, not the one whose index is the count placed so far.
    MarkChild(toys_scatterd, NextScattered(id));
}
