/*
 * Shuts the cradle's rail and, by the running level, moves the story on. The rail's state lives in
 * its animator's flag, while the level, the baby's progress and all hints go through the house
 * controller calls. A use here can only shut the rail, not open it.
 */
#include "chapters/house/OpenCrib.h"

#include "chapters/house/HouseControllerCalls.h"
#include "core/VariableConstants.h"

WM_REGISTER_COMPONENT(OpenCrib)

using Calls = HouseControllerCalls;

namespace {
constexpr int kMapCleaningThings = 45, kPathCleaningThings = 74;  // the dust tray and the floor cleaner
}  // namespace

void OpenCrib::BindMethods(wm::MethodTable& t) { t.Add("PickUpItem", &OpenCrib::PickUpItem); }

void OpenCrib::visit(wm::FieldVisitor& v) { v.field("animator", animator); }

void OpenCrib::Start() { myTransform = transform(); }

void OpenCrib::PickUpItem() {
    Calls::PickupSound(*transform());
    // The sound has already played by now. Without an animator the rail counts as shut, so such a
    // use ends here.
    if (!isDoorOpen() || !Calls::Is(Calls::Flag::BabyBackToCradle)) return;
    SetCribDoor(false);
    Calls::Unglow(44);
    const int level = Calls::CurrentLevel();
    const bool poop = level == VariableConstants::LEVEL_WASH_BABY_AND_CLEAN_POOP;
    const bool pee = level == VariableConstants::LEVEL_WASH_BABY_AND_CLEAN_PEE;
    // Both bath levels go on to the cleaning, with the same map point and path but their own text
    // and glow: the poop level takes step 7 and glow 45, the pee level step 8 and glow 46.
    if ((poop || pee) && Calls::Is(Calls::Flag::BabyBathed)) {
        Calls::Step(poop ? 7 : 8);
        Calls::SetCradleDoorOpened(false);
        Calls::MapPoint(kMapCleaningThings);
        Calls::Path(kPathCleaningThings);
        Calls::Glow(poop ? 45 : 46);  // the garbage tray, or the floor cleaner
    } else if (level == VariableConstants::LEVEL_BABY_UNDER_TABLE) {
        Calls::OnInstructionComplete();
    } else if (level == VariableConstants::LEVEL_BRING_OUT_BABY_FROM_WM_SIMPLE) {
        Calls::SetCradleDoorOpened(false);
        Calls::ShowCompleteDialog();
    }
}

void OpenCrib::SetCribDoor(bool val) {
    if (animator) animator->SetBool("isOpen", val);
}
