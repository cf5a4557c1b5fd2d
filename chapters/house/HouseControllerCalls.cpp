#include "chapters/house/HouseControllerCalls.h"

#include "chapters/house/ReferenceManager.h"
#include "core/VariableConstants.h"

// The controller answers here as far as it offers today: its presence and its level type.
// Step texts go through the blackboard. Its guidance slots, chore flags, held objects and sounds come with its rewrite; until
// then a door acts on itself alone, as in a scene without them.

bool HouseControllerCalls::Present() { return ReferenceManager::Instance() != nullptr; }

int HouseControllerCalls::CurrentLevel() {
    const ReferenceManager* house = ReferenceManager::Instance();
    return house ? house->currentLevel : -1;
}

void HouseControllerCalls::Glow(int) {}
void HouseControllerCalls::HintGlow(int) {}
void HouseControllerCalls::Unglow(int) {}
void HouseControllerCalls::MapPoint(int) {}
void HouseControllerCalls::Path(int) {}
void HouseControllerCalls::Step(int n) { VariableConstants::SetMessage(n); }
void HouseControllerCalls::ShowCompleteDialog() {}
void HouseControllerCalls::OnInstructionComplete() {}
bool HouseControllerCalls::Is(Flag) { return false; }
void HouseControllerCalls::SetCradleDoorOpened(bool) {}
wm::GameObject* HouseControllerCalls::Object(Held) { return nullptr; }
void HouseControllerCalls::MakeWashingMachineUsable() {}
void HouseControllerCalls::PickupSound(const wm::Transform&) {}
void HouseControllerCalls::PlayAtPlayer(const std::shared_ptr<const wm::AudioClip>&, float) {}
