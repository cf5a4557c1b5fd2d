// The puppy controller's ladder of flags, its replies to picked items and the instruction
// line with its footstep guidance.

#include <array>
#include <utility>

#include "chapters/puppy/DogLevelManager.h"
#include "chapters/puppy/PlaceItemsOnJackRoom.h"
#include "chapters/puppy/References.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/hud/MiniMapMarker.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "frontend/TaskListManager.h"
#include "player/FootSteps.h"

namespace {
// The footstep path of instructions 1 to 20.
constexpr std::array<int, 20> kGuidance = {0, 1, 1, 2, 3, 4, 3, 8, 8, 7, 5, 6, 6, 7, 7, 7, 9, 9, 10, 10};

void Show(wm::GameObject* object) {
    if (object) object->SetActive(true);
}

void SetCollider(const wm::Ref<wm::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<wm::Collider>()) collider->SetEnabled(enabled);
}
}  // namespace

// Instruction ids count from 1 and the table from 0: id 8 reads entry 7 and gives path 8, id 20
// reads entry 19 and gives path 10. Ids outside 1 to 20 give -1, which SetInstruction takes as
// "leave the footsteps as they are".
int DogLevelManager::GuidancePath(int id) {
    return id >= 1 && id <= static_cast<int>(kGuidance.size()) ? kGuidance[static_cast<size_t>(id - 1)] : -1;
}

// ---- the ladder -------------------------------------------------------------------------------------

void DogLevelManager::DogLevelsManager() {
    // The Step methods use the references without a check of their own, so this test has to stay
    // ahead of them.
    auto* refs = Refs();
    // A completed level climbs no further, and a paused one waits: what was set meanwhile counts on resume.
    if (!refs || refs->is_current_level_completed || isPaused) return;
    // The debt is cleared before CompleteLevel is called, so one owed completion leads to one call
    // and the ladder takes no step in that run.
    if (std::exchange(completionOwed_, false)) return CompleteLevel();
    switch (currentLevel) {
    case 0: return StepLevel0();
    case 1: return StepLevel1();
    case 2: return StepLevel2();
    case 3: return StepLevel3();
    case 4: return StepLevel4();
    default: return;
    }
}

// One call climbs at most one rung, since the branches exclude each other. A flag set early is not
// lost: food picked up before the bowl waits until checkpoint 1 is reached and counts on the next
// call. The other Step methods work the same way.
void DogLevelManager::StepLevel0() {
    auto* refs = Refs();
    if (currentCheckPoint == 0 && isPlayerHasDogBowl) {
        currentCheckPoint = 1;
        Show(refs->Stage(0, 1));
        SetMapPoint(refs->Stage(0, 1));
    } else if (currentCheckPoint == 1 && isPlayerHasDogFood) {
        currentCheckPoint = 2;
        Show(refs->Stage(0, 2));
        SetMapPoint(refs->Stage(0, 2));
        Show(refs->Stage(0, 4));
    } else if (currentCheckPoint == 2 && isDogCompleteEat) {
        // The level number moves on before CompleteLevel runs, so from here currentLevel names the
        // next level and no longer the one just finished. SetInstruction picks its row by that
        // number.
        currentLevel = 1;
        CompleteLevel();
    }
}

void DogLevelManager::StepLevel1() {
    auto* refs = Refs();
    if (currentCheckPoint == 0 && isPlayerHasDogPot) {
        currentCheckPoint = 1;
    } else if (currentCheckPoint == 1 && isPlayerThrowPot) {
        currentCheckPoint = 2;
        Show(refs->Stage(1, 3));
        SetMapPoint(refs->Stage(1, 3));
        // This has to come while currentLevel is still 1, because the text is looked up in the
        // current level's row.
        SetInstruction(7);
    } else if (currentCheckPoint == 2 && isPlayerPutPot) {
        currentLevel = 2;
        CompleteLevel();
    }
}

void DogLevelManager::StepLevel2() {
    auto* refs = Refs();
    // SetupLevel already sets this flag for level 2, so from checkpoint 0 the first run passes
    // this rung and shows the stage without waiting for the player.
    if (currentCheckPoint == 0 && isPlayerReachedDogInjuredPos) {
        Show(refs->Stage(2, 2));
        // Both dressings are needed but their order is free, as PickUpItemReponseHandler sets the
        // two flags independently.
        currentCheckPoint = 1;
    } else if (currentCheckPoint == 1 && isPlayerHasPati && isPlayerHasCotton) {
        currentCheckPoint = 2;
        Show(refs->Stage(2, 0));
    } else if (currentCheckPoint == 2 && isPlayerApplyBandage) {
        currentLevel = 3;
        // StepLevel3 tests for checkpoints 0 and 1, so a value of 3 keeps the next level's rungs
        // from matching until the checkpoint is set anew.
        currentCheckPoint = 3;
        CompleteLevel();
    }
}

void DogLevelManager::StepLevel3() {
    if (currentCheckPoint == 0 && isPlayerHasBone) {
        currentCheckPoint = 1;
    } else if (currentCheckPoint == 1 && isPlayerThrowBone) {
        currentLevel = 4;
        // StepLevel4 tests for checkpoint 0, so with 2 here the ladder stands still while the
        // delayed completion is pending.
        currentCheckPoint = 2;
        // The method is called by name, so renaming CompleteLevel means changing this string too.
        Invoke("CompleteLevel", 1);
    }
}

void DogLevelManager::StepLevel4() {
    // The rung asks for the three things to be placed. Picking them up sets the separate
    // isPlayerHas flags, which do not count here.
    if (currentCheckPoint == 0 && isPlayerPlaceBag && isPlayerPlaceShirt && isPlayerPlacePillow) {
        // Level 5 has no case in DogLevelsManager, so the ladder ends here.
        currentLevel = 5;
        currentCheckPoint = 1;
        CompleteLevel();
    }
}

// ---- replies to picked items --------------------------------------------------------------------------

void DogLevelManager::PickUpItemReponseHandler(int id) {
    auto* refs = Refs();
    if (!refs) return;
    switch (id) {
    case 0:
        isPlayerHasDogBowl = true;
        SetInstruction(2);
        break;
    case 1:
        isPlayerHasDogFood = true;
        SetInstruction(3);
        break;
    case 3:
        isPlayerHasDogPot = true;
        SetMapPoint(refs->Stage(1, 1));
        SetInstruction(6);
        break;
    case 5:
        isPlayerHasPati = true;
        // SetupLevel switches both box colliders off, and picking up one dressing switches on the
        // collider of the other's box.
        SetCollider(refs->boxCotton, true);
        // Either dressing may come first: the first one picked gives instruction 9, and the second
        // finds the other flag set and gives 10.
        SetInstruction(isPlayerHasCotton ? 10 : 9);
        break;
    case -1:
        isPlayerHasCotton = true;
        SetCollider(refs->boxPati, true);
        SetMapPoint(refs->dog.get());
        SetInstruction(isPlayerHasPati ? 10 : 9);
        break;
    case 6:
        isPlayerHasBone = true;
        SetInstruction(12);
        SetMapPoint(refs->dog.get());
        break;
    case 9:
        isPlayerHasShirt = true;
        PickLevel5Item(2, 16);
        break;
    case 8:
        isPlayerHasBag = true;
        PickLevel5Item(0, 18);
        break;
    case 7:
        isPlayerHasPillow = true;
        PickLevel5Item(1, 20);
        break;
    default:
        break;
    }
}

// The index is shared by the particles, the pickable items and their holders, so the three lists
// must keep the same order: 0 bag, 1 pillow, 2 shirt. A list too short for the index has its part
// skipped, and the instruction is still set.
void DogLevelManager::PickLevel5Item(int index, int instruction) {
    auto* refs = Refs();
    const size_t i = static_cast<size_t>(index);
    Show(References::Slot(refs->level5Particles, index));
    // With its collider off the picked item can no longer be hit by physics queries, so it does
    // not answer a second pick.
    if (i < refs->level5PickableItems.size()) SetCollider(refs->level5PickableItems[i], false);
    if (i < refs->level5PlacedItemHolder.size() && refs->level5PlacedItemHolder[i]) {
        refs->level5PlacedItemHolder[i]->SetActive(true);
        if (auto* place = refs->level5PlacedItemHolder[i]->GetComponent<PlaceItemsOnJackRoom>()) place->SetEnabled(true);
    }
    SetInstruction(instruction);
}

// ---- the instruction line and its guidance ---------------------------------------------------------------

void DogLevelManager::SetInstruction(int id) {
    if (currentLevel < 0 || currentLevel >= static_cast<int>(levelInstructions.size())) return;
    const LevelInstructions& row = levelInstructions[static_cast<size_t>(currentLevel)];
    const int n = id - row.additive_id;
    if (n >= 0 && n < static_cast<int>(row.instructions.size())) SetMessage(row.instructions[static_cast<size_t>(n)].descrtion);
    if (const int path = GuidancePath(id); path >= 0) activatePath(path);
    if (auto* tasks = TaskListManager::Instance()) tasks->SetTaskCompleted(n - 1);
}

void DogLevelManager::activatePath(int id) {
    auto* refs = Refs();
    auto* steps = refs && refs->footSteps ? refs->footSteps->GetComponent<FootSteps>() : nullptr;
    if (!steps) return;
    auto& paths = steps->levelPaths;
    // The old path is hidden before the new id is checked, so an id out of range leaves no path
    // showing. Asking for the current path hides it and shows it again, as happens between
    // instructions 2 and 3, which share path 1.
    if (previousLevelPathId >= 0 && previousLevelPathId < static_cast<int>(paths.size()))
        SetShown(paths[static_cast<size_t>(previousLevelPathId)], false);
    if (id < 0 || id >= static_cast<int>(paths.size())) return;
    SetShown(paths[static_cast<size_t>(id)], true);
    previousLevelPathId = id;
}

void DogLevelManager::SetMessage(const std::string& message) {
    auto* refs = Refs();
    if (!refs || !refs->instructionText) return;
    if (auto* text = refs->instructionText->GetComponent<wm::Text>()) text->text = message;
}

// The target's position is read once, so the marker does not follow a target that moves later. A
// missing target leaves the marker where it was.
void DogLevelManager::SetMapPoint(wm::GameObject* target) {
    auto* refs = Refs();
    if (!refs || !refs->mapPoint || !target) return;
    const glm::vec3 at = target->transform()->position();
    // MoveTo is used for a marker without a parent. One that has a parent, or lacks the component,
    // is placed through its transform.
    if (auto* marker = refs->mapPoint->GetComponent<wm::MiniMapMarker>(); marker && !refs->mapPoint->transform()->parent())
        marker->MoveTo(at);
    else
        refs->mapPoint->transform()->SetPosition(at);
}
