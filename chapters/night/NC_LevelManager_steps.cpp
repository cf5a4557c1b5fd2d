// The night level manager's level objects, step cursor, guidance and the messages to a level's script.

#include "chapters/night/NC_Level.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "core/LevelManager.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "player/FootSteps.h"
#include "player/GlowingMaterial_Setting.h"
#include "player/rig/SmoothMouseLook.h"

namespace {
void SetCollider(const wm::Ref<wm::GameObject>& object, bool enabled) {
    if (!object) return;
    if (auto* collider = object->GetComponent<wm::Collider>()) collider->SetEnabled(enabled);
}

FootSteps* Paths() {
    auto* refs = NC_ReferenceManager::Instance();
    // The component on the referenced footsteps object comes first, and the shared instance is
    // used only when that object or its component is absent.
    if (refs && refs->footSteps)
        if (auto* paths = refs->footSteps->GetComponent<FootSteps>()) return paths;
    return FootSteps::Instance();
}

void ShowPath(int id, bool shown) {
    auto* paths = Paths();
    // An id out of range is ignored, so callers can pass -1 or an unused slot to mean no path.
    if (!paths || id < 0 || id >= static_cast<int>(paths->levelPaths.size())) return;
    SetShown(paths->levelPaths[static_cast<size_t>(id)], shown);
}

GlowingMaterial_Setting* Glow(int id) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs || id < 0 || id >= static_cast<int>(refs->highlightedObjects.size())) return nullptr;
    const auto& target = refs->highlightedObjects[static_cast<size_t>(id)];
    return target ? target->GetComponent<GlowingMaterial_Setting>() : nullptr;
}
}  // namespace

NC_Level* NC_LevelManager::CurrentLevel() const {
    return current_level_obj ? current_level_obj->GetComponent<NC_Level>() : nullptr;
}

// Null for a missing level and for an index outside the list, which lets callers ask for the step
// before the first. The pointer goes into the level's own vector, so it must not be kept across a
// change to that list.
Instruction* NC_LevelManager::Step(int index) const {
    auto* level = CurrentLevel();
    if (!level || index < 0 || index >= static_cast<int>(level->_instructions.size())) return nullptr;
    return &level->_instructions[static_cast<size_t>(index)];
}

int NC_LevelManager::StepCount() const {
    auto* level = CurrentLevel();
    return level ? static_cast<int>(level->_instructions.size()) : 0;
}

void NC_LevelManager::Send(const char* message, const wm::Arg& arg) {
    if (current_level_obj) current_level_obj->SendMessage(message, arg);
}

// ---- selection ----------------------------------------------------------------------------------------

void NC_LevelManager::SelectLevel(int n) {
    current_level_instruction = 0;
    current_level_obj = nullptr;
    if (levels) {
        wm::Transform* container = levels->transform();
        // All levels are switched off before the chosen one is switched on, so just one under the
        // container stays active. With five children and n = 3, the fourth is left on.
        for (int i = 0; i < container->childCount(); ++i) container->GetChild(i)->gameObject()->SetActive(false);
        if (n >= 0 && n < container->childCount()) {
            current_level_obj = container->GetChild(n)->gameObject();
            current_level_obj->SetActive(true);
        }
    }
    // When the container gives nothing, the level table is asked for the same number. If that
    // fails too, the start is tried again after kSelectRetry.
    if (!current_level_obj)
        if (auto* table = Levels(); table && n >= 0 && n < static_cast<int>(table->LevelMainObjectList.size()))
            current_level_obj = table->LevelMainObjectList[static_cast<size_t>(n)];
    if (current_level_obj)
        SetNextInvoke();
    else
        Invoke("SetNextInvoke", kSelectRetry);
    setPosition();
}

void NC_LevelManager::SetNextInvoke() {
    if (Instruction* step = Step(current_level_instruction))
        NC_DialogUtils::SetMessage(step->instruction_text, current_level_instruction);
    // The reset must come before the step is set up. It switches off the colliders of all steps,
    // and SetNextInstruction then switches on the one that is needed.
    ResetCurrentLevel();
    SetNextInstruction();
}

// ---- the step machine ---------------------------------------------------------------------------------

void NC_LevelManager::ResetCurrentLevel(int) {
    auto* level = CurrentLevel();
    if (!level) return;
    if (currentSecandaryCamera) SwitchCamerWithFPSCamera(nullptr, false);
    level->_has_completed = false;
    for (auto& step : level->_instructions) {
        SetCollider(step.instruction_object, false);
        SetShown(step.instruction_object_hand, false);
        step.is_completed = false;
    }
}

void NC_LevelManager::SetNextInstruction() {
    const int cursor = current_level_instruction;
    // A cursor equal to the number of steps means the level is done: with four steps, 0 to 3 are
    // steps and 4 opens the complete dialog.
    if (cursor >= StepCount()) return ShowCompleteDialog();
    Instruction* step = Step(cursor);
    if (!step) return;
    if (step->instruction_object) {
        const glm::vec3 at = step->instruction_object->transform()->position();
        SetMapPoint(&at, -1);
    }
    auto* refs = NC_ReferenceManager::Instance();
    if (refs && refs->show_footsteps) activatePath(step->foot_step_id);
    if (Instruction* previous = Step(cursor - 1)) SetCollider(previous->instruction_object, false);
    SetShown(step->instruction_object, true);
    SetCollider(step->instruction_object, true);
    NC_DialogUtils::SetMessage(step->instruction_text, cursor);
}

void NC_LevelManager::OnInstructionComplete(int inst_id) {
    auto* level = CurrentLevel();
    // An id of -2 completes the current step, and -1 goes back to the start. From 0 up it
    // completes that step and clears the ones after it. With five steps and id 2, steps 2 to 4 are
    // cleared, 2 is marked done and step 3 is set up. Ids below -2 are ignored.
    if (!level || inst_id < -2) return;
    int& cursor = current_level_instruction;
    if (inst_id != -2) {
        cursor = inst_id;
        for (int i = std::max(inst_id, 0); i < StepCount(); ++i) Step(i)->is_completed = false;
    }
    for (;;) {
        if (Instruction* step = Step(cursor)) step->is_completed = true;
        ++cursor;
        if (cursor >= StepCount()) {
            level->On_Level_End();
            return ShowCompleteDialog();
        }
        // Steps already marked done are passed over. If the cursor is at 1 and step 2 is done, the
        // loop goes round once more and stops at 3.
        if (!Step(cursor)->is_completed) return SetNextInstruction();
    }
}

void NC_LevelManager::PlayInstructionEnd() {
    // The step's end event fires while the cursor still points at it, and then the cursor moves
    // on. A listener that completes the step itself would make the cursor move twice.
    if (Instruction* step = Step(current_level_instruction); step && step->On_Instruct_End.listenerCount() > 0)
        step->On_Instruct_End.Invoke();
    OnInstructionComplete(-2);
}

void NC_LevelManager::OnCloseChating() {
    // Set before the advance so that whatever the next step starts already sees the chat as done.
    if (auto* refs = NC_ReferenceManager::Instance()) refs->chating_done = true;
    OnInstructionComplete(-2);
}

void NC_LevelManager::ShowDelayMessage() {
    if (!levels || currentLevel < 0 || currentLevel >= levels->transform()->childCount()) return;
    current_level_obj = levels->transform()->GetChild(currentLevel)->gameObject();
    auto* refs = NC_ReferenceManager::Instance();
    if (Instruction* step = Step(current_level_instruction); step && refs && refs->currentTaskMsg)
        refs->currentTaskMsg->text = step->instruction_text;
}

// ---- guidance -----------------------------------------------------------------------------------------

void NC_LevelManager::SetMapPoint(const glm::vec3* position, int val) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    // A given position is a world position and wins over val. Without one, val picks an entry from
    // the level table, which is applied as a local position on the map object.
    if (position) {
        SetShown(refs->miniMap, true);
        if (refs->mapObject) {
            refs->mapObject->transform()->SetPosition(*position);
            SetShown(refs->mapObject, true);
        }
        return;
    }
    auto* table = Levels();
    if (!table || val < 0 || val >= static_cast<int>(table->mapPositions.size()) || !refs->mapObject) return;
    SetShown(refs->miniMap, true);
    refs->mapObject->transform()->SetLocalPosition(table->mapPositions[static_cast<size_t>(val)].position);
}

void NC_LevelManager::activatePath(int id) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    // The old path is hidden before the new id is checked, so an id such as -1 simply clears the
    // path. The remembered id changes only when a new path is shown.
    ShowPath(refs->previousLevelPathId, false);
    auto* paths = Paths();
    if (!paths || id < 0 || id >= static_cast<int>(paths->levelPaths.size())) return;
    ShowPath(id, true);
    refs->previousLevelPathId = id;
}

// Only the first five paths are remembered, so a longer list leaves the rest up next time.
void NC_LevelManager::activatePath(const std::vector<int>& ids) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs) return;
    ShowPath(refs->previousLevelPathId, false);
    for (int& slot : refs->previousLevelPathIds) {
        ShowPath(slot, false);
        slot = -1;
    }
    auto* paths = Paths();
    const int count = paths ? static_cast<int>(paths->levelPaths.size()) : 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        // A bad id is skipped and its slot stays at -1. For ids 2, -1 and 4 with enough paths, 2
        // and 4 are shown and the slots hold 2, -1 and 4.
        if (ids[i] < 0 || ids[i] >= count) continue;
        ShowPath(ids[i], true);
        if (i < refs->previousLevelPathIds.size()) refs->previousLevelPathIds[i] = ids[i];
    }
}

void NC_LevelManager::EnableGlow(int id, bool val) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs || id < 0 || id >= static_cast<int>(refs->highlightedObjects.size())) return;
    // False does not take a glow away. It adds one only while current_level_id is 2 or less,
    // whereas true adds it on any level. DisableGlow is the call that removes it.
    if (!val && VariableConstants::current_level_id > 2) return;
    // The previous glow is removed before the new one is added, so asking for the same object
    // again leaves it glowing.
    if (auto* previous = Glow(refs->previous_glow_id)) previous->Remove_Glowing();
    if (auto* glow = Glow(id)) glow->Add_Glowing();
    refs->previous_glow_id = id;
}

void NC_LevelManager::DisableGlow(int id) {
    if (auto* glow = Glow(id)) glow->Remove_Glowing();
}

// ---- the player's start -------------------------------------------------------------------------------

void NC_LevelManager::setPosition() {
    auto* refs = NC_ReferenceManager::Instance();
    auto* level = CurrentLevel();
    if (!refs || !level) return;
    const int p = level->_player_transform_id;
    if (p < 0 || p >= static_cast<int>(refs->fps_start_positions.size())) return;
    // A start position without a matching rotation faces 0. With four positions and three
    // rotations, start 3 gets its position and a yaw of 0.
    const float yaw = p < static_cast<int>(refs->fps_start_rotations.size())
                          ? refs->fps_start_rotations[static_cast<size_t>(p)]
                          : 0.0f;
    SetPlayerPosition(refs->fps_start_positions[static_cast<size_t>(p)], yaw, 0);
}

void NC_LevelManager::SetPlayerPosition(const glm::vec3& pos, float rotationx, float rotationy) {
    auto* refs = NC_ReferenceManager::Instance();
    if (!refs || !refs->fpsPlayer) return;
    refs->fpsPlayer->transform()->SetPosition(pos);
    // The angles go to the mouse look under the player and not to the player's transform, which
    // only gets the position.
    if (auto* look = refs->fpsPlayer->GetComponentInChildren<SmoothMouseLook>()) look->SetAngles(rotationx, rotationy);
}

// ---- relays to the level's script ---------------------------------------------------------------------

void NC_LevelManager::OnThrowObject() { Send("OnThrowObject"); }
// Relayed by name, so the level's script has to have a method spelled exactly like this. With no
// current level the event is dropped.
void NC_LevelManager::OnAnimationEvent(int event_id) { Send("OnAnimationEvent", event_id); }
void NC_LevelManager::OnTriggerEnterEvent(int event_id) { Send("OnTriggerEnterEvent", event_id); }
