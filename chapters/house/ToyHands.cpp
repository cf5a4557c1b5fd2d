/*
 * The selected toy id in the controller ties hand and room models together: Take records it, and
 * Swap reads it to undo the previous choice. Callers ask Holds first, because Take itself does not
 * report a missing model.
 */
#include "chapters/house/ToyHands.h"

#include <string>
#include <vector>

#include "chapters/house/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {
using Models = std::vector<wm::Ref<wm::GameObject>>;

void Show(const Models& models, int id, bool shown) {
    if (id < 0 || id >= static_cast<int>(models.size())) return;
    if (const auto& model = models[static_cast<size_t>(id)]) model->SetActive(shown);
}
}  // namespace

bool ToyHands::Holds(const ReferenceManager& house, int id) {
    if (id >= 0 && id < static_cast<int>(house.handToys.size()) && house.handToys[static_cast<size_t>(id)]) return true;
    wm::Log::Error("toy " + std::to_string(id) + " has no hand model; it stays in the room");
    return false;
}

void ToyHands::Take(ReferenceManager& house, int id) {
    house.selectedToyId = id;
    Show(house.handToys, id, true);
    house.isToy = true;
}

void ToyHands::Swap(ReferenceManager& house, int id) {
    // Both lines need the old id, which Take overwrites: going from toy 2 to 5 restores 2 first.
    Show(house.roomToys, house.selectedToyId, true);
    Show(house.handToys, house.selectedToyId, false);
    Take(house, id);
}
