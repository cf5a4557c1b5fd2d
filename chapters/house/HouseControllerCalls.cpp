#include "chapters/house/HouseControllerCalls.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"
#include "engine/core/Transform.h"

// The controller answers here as far as it offers today: its presence, its level type, its
// guidance, the drawer's diapers and the pickup sound. Step texts go through the blackboard.
// Its chore flags, the other held objects and sounds come with its rewrite; until then a door
// acts on itself alone, as in a scene without them.

namespace {
ReferenceManager* House() { return ReferenceManager::Instance(); }
}  // namespace

bool HouseControllerCalls::Present() { return ReferenceManager::Instance() != nullptr; }

int HouseControllerCalls::CurrentLevel() {
    const ReferenceManager* house = ReferenceManager::Instance();
    return house ? house->currentLevel : -1;
}

void HouseControllerCalls::Glow(int id) {
    if (auto* house = House()) house->EnableGlow(id, true);
}
void HouseControllerCalls::HintGlow(int id) {
    if (auto* house = House()) house->EnableGlow(id, false);
}
void HouseControllerCalls::Unglow(int id) {
    if (auto* house = House()) house->DisableGlow(id);
}
void HouseControllerCalls::MapPoint(int id) {
    if (auto* house = House()) house->SetMapPoint(id);
}
void HouseControllerCalls::Path(int id) {
    if (auto* house = House()) house->activatePath(id);
}
void HouseControllerCalls::Step(int n) { VariableConstants::SetMessage(n); }
void HouseControllerCalls::ShowCompleteDialog() {}
void HouseControllerCalls::OnInstructionComplete() {}
bool HouseControllerCalls::Is(Flag) { return false; }
void HouseControllerCalls::SetCradleDoorOpened(bool) {}
wm::GameObject* HouseControllerCalls::Object(Held which) {
    ReferenceManager* house = House();
    if (!house) return nullptr;
    switch (which) {
        case Held::Diaper1: return house->diapper1.get();
        case Held::Diaper2: return house->diapper2.get();
        case Held::Diaper3: return house->diapper3.get();
        default: return nullptr;
    }
}
void HouseControllerCalls::MakeWashingMachineUsable() {}
void HouseControllerCalls::PickupSound(const wm::Transform& at) { PickupSounds::PickupAt(at.position()); }
void HouseControllerCalls::PlayAtPlayer(const std::shared_ptr<const wm::AudioClip>&, float) {}
