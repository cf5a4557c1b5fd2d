/*
 * Static forwarders that let a door talk to the house controller without testing for it first. The
 * controller is looked up at the time of the call and no pointer is kept, so a call sees whichever
 * controller exists at that moment. Flags and objects are picked by enum, so a new one needs both
 * an enumerator in the header and a case here.
 */
#include "chapters/house/HouseControllerCalls.h"

#include "chapters/house/PickupSounds.h"
#include "chapters/house/ReferenceManager.h"
#include "core/SoundsManager.h"
#include "core/VariableConstants.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

// Without the controller every call is a no-op and every flag false: a door then acts on
// itself alone, as in the shopping chapter's scene. Step texts go through the blackboard.

namespace {
ReferenceManager* House() { return ReferenceManager::Instance(); }
}  // namespace

bool HouseControllerCalls::Present() { return ReferenceManager::Instance() != nullptr; }

int HouseControllerCalls::CurrentLevel() {
    const ReferenceManager* house = ReferenceManager::Instance();
    // Callers can compare the result with a level type without asking Present first, as long as no
    // level type is -1.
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
void HouseControllerCalls::ShowCompleteDialog() {
    if (auto* house = House()) house->ShowCompleteDialog();
}
void HouseControllerCalls::OnInstructionComplete() {
    if (auto* house = House()) house->OnInstructionComplete();
}

bool HouseControllerCalls::Is(Flag flag) {
    const ReferenceManager* house = House();
    if (!house) return false;
    // With no default label, a compiler that warns about unhandled enumerators can point at a flag
    // added without a case; the return after the switch covers values outside the enum.
    switch (flag) {
        case Flag::BabyBackToCradle: return house->isBabyBacktoCradle;
        case Flag::BabyBathed: return house->hasBabyBathed;
        case Flag::ChickenInOven: return house->isChickenInOven;
    }
    return false;
}

void HouseControllerCalls::SetCradleDoorOpened(bool value) {
    if (auto* house = House()) house->isCradleDoorOpened = value;
}

wm::GameObject* HouseControllerCalls::Object(Held which) {
    ReferenceManager* house = House();
    // Null comes back for a missing controller as well as for a reference it has not set, so
    // callers have to test the result either way.
    if (!house) return nullptr;
    switch (which) {
        case Held::FridgeShelf: return house->fridgeObject.get();
        case Held::OvenStart: return house->ovenStart.get();
        case Held::OvenInside: return house->objectOven.get();
        // The controller holds the drum's animator rather than its object, so the object is
        // reached through it, and only once the animator is known to exist.
        case Held::WashingMachineDrum: return house->VMRotatorAnim ? house->VMRotatorAnim->gameObject() : nullptr;
        case Held::Diaper1: return house->diapper1.get();
        case Held::Diaper2: return house->diapper2.get();
        case Held::Diaper3: return house->diapper3.get();
    }
    return nullptr;
}

void HouseControllerCalls::MakeWashingMachineUsable() {}
void HouseControllerCalls::PickupSound(const wm::Transform& at) { PickupSounds::PickupAt(at.position()); }

// The shopping chapter's sound singleton plays no clips at the player yet; the house's does.
void HouseControllerCalls::PlayAtPlayer(const std::shared_ptr<const wm::AudioClip>& clip, float volume) {
    if (auto* sounds = SoundsManager::Instance()) sounds->PlaySoundAtPlayerPosition(clip, volume, false);
}
