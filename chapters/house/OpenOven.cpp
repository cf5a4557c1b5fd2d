/*
 * Runs one door that serves as microwave and as washing machine. A use plays the sound, passes
 * DoorGuard and then branches on the animator's "isOpen" flag into closing or opening, each with
 * its own level steps. The collider of the oven's inside is switched along with the flag wherever
 * the flag is set. SetOven and SetOvenRotation let other code drive the door and turntable without
 * those steps.
 */
#include "chapters/house/OpenOven.h"

#include "chapters/house/DoorGuard.h"
#include "chapters/house/HouseControllerCalls.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(OpenOven)

using Calls = HouseControllerCalls;
using Held = HouseControllerCalls::Held;

namespace {
constexpr int kMapCleaningThings = 45, kPathCleaningThings = 74;  // the dust tray and the floor cleaner
}  // namespace

void OpenOven::BindMethods(wm::MethodTable& t) {
    t.Add("PickUpItem", &OpenOven::PickUpItem);
    t.Add("SetIsDoorCloseOpen", &OpenOven::SetIsDoorCloseOpen);
}

void OpenOven::visit(wm::FieldVisitor& v) {
    v.field("animator", animator);
    v.field("animatorRotation", animatorRotation);
    v.field("isDoorIsOpening", isDoorIsOpening);
}

void OpenOven::Start() {
    // This override replaces the singleton's own Start, so the base version has to be called here.
    Singleton::Start();
    myTransform = transform();
}

// The sound comes before the guard, so an ignored use is heard too.
void OpenOven::PickUpItem() {
    Calls::PickupSound(*transform());
    if (!DoorGuard::Accept(*this, isDoorIsOpening)) return;
    const int level = Calls::CurrentLevel();
    if (isDoorOpen())
        Closed(level);
    else
        Opened(level);
}

void OpenOven::Closed(int level) {
    if (animator) animator->SetBool("isOpen", false);
    // The start control becomes usable on closing, and only with the chicken inside.
    if (Calls::Is(Calls::Flag::ChickenInOven)) VariableConstants::EnableCollider(Calls::Object(Held::OvenStart), true);
    VariableConstants::EnableCollider(Calls::Object(Held::OvenInside), false);
    // Closing moves the story on only after the baby is back in the cradle: the washing machine
    // level then completes, and the bath levels, once the baby is bathed, go on to the cleaning.
    const bool backInCradle = Calls::Is(Calls::Flag::BabyBackToCradle);
    if (level == VariableConstants::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE) {
        if (backInCradle) Calls::ShowCompleteDialog();
    } else if ((level == VariableConstants::LEVEL_WASH_BABY_AND_CLEAN_POOP ||
                level == VariableConstants::LEVEL_WASH_BABY_AND_CLEAN_PEE) &&
               Calls::Is(Calls::Flag::BabyBathed) && backInCradle) {
        Calls::Step(8);
        Calls::MapPoint(kMapCleaningThings);
        Calls::Path(kPathCleaningThings);
    }
}

void OpenOven::Opened(int level) {
    if (animator) animator->SetBool("isOpen", true);
    VariableConstants::EnableCollider(Calls::Object(Held::OvenInside), true);
    if (level == VariableConstants::LEVEL_CHICKEN_OVEN) Calls::Glow(67);
    // What follows belongs to the washing machine level alone; elsewhere opening ends here.
    if (level != VariableConstants::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE) return;
    // The baby can be taken out only once the drum has stopped.
    wm::GameObject* drum = Calls::Object(Held::WashingMachineDrum);
    wm::Animator* drumAnim = drum ? drum->GetComponent<wm::Animator>() : nullptr;
    // A set flag means the drum is still turning, and the step waits for a later opening. A
    // missing drum or animator counts as stopped.
    if (drumAnim && drumAnim->GetBool("isOpen")) return;
    Calls::MakeWashingMachineUsable();
    Calls::Step(2);
}

// Sets the door to a given state rather than toggling it, with no guard, sound or level step.
void OpenOven::SetOven(bool val) {
    if (animator) animator->SetBool("isOpen", val);
    VariableConstants::EnableCollider(Calls::Object(Held::OvenInside), val);
}

// The turntable has its own animator, so it turns independently of the door's flag.
void OpenOven::SetOvenRotation(bool val) {
    if (animatorRotation) animatorRotation->SetBool("isOvenEnabled", val);
}
