/*
 * Handles the use of an item in the night scene. PickUpItem hides the CF canvas for a while, notes
 * the item in NC_LevelManager and compares it with the current step's object. A match goes to
 * UseTarget, which applies the step's interaction type, fires its start event and may complete the
 * step; another item gets a smaller response. The PickItem hook runs last in both cases.
 */
#include "chapters/night/ItemAbility.h"

#include "chapters/night/DiaperAbilityPickup.h"
#include "chapters/night/ItemAbilityPick.h"
#include "chapters/night/NC_LevelManager.h"
#include "chapters/night/NC_ReferenceManager.h"
#include "chapters/night/NC_UIManager.h"
#include "chapters/night/SoundManager_Main.h"
#include "core/SetShown.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

WM_REGISTER_COMPONENT(ItemAbility)
WM_REGISTER_COMPONENT(ItemAbilityPick)
WM_REGISTER_COMPONENT(DiaperAbilityPickup)

namespace {
constexpr float kClickVolume = 0.9f;

void PlayAtPlayer(const std::shared_ptr<const wm::AudioClip>& clip) {
    if (auto* sounds = SoundManager_Main::Instance(); sounds && clip) sounds->PlaySoundAtPlayerPosition(clip, kClickVolume);
}
}  // namespace

void ItemAbility::BindMethods(wm::MethodTable& t) { t.Add("ShowCFCanvas", &ItemAbility::ShowCFCanvas); }

void ItemAbility::visit(wm::FieldVisitor& v) {
    v.field("interaction_Type", interaction_Type);
    v.field("item_id", item_id);
    v.field("click_sound", click_sound);
}

Instruction* ItemAbility::CurrentStep() {
    auto* manager = NC_LevelManager::Instance();
    return manager ? manager->CurrentStep() : nullptr;
}

bool ItemAbility::IsTarget(const wm::GameObject& object, const Instruction* step) {
    // Compared by name, not by pointer, so a different object with the same name also counts as
    // the target.
    return step && step->instruction_object && step->instruction_object->name() == object.name();
}

// The result tells PickUpItem whether to schedule ShowCFCanvas after kCoverBack.
bool ItemAbility::CoverUp() {
    if (!NC_ReferenceManager::Instance()) return false;
    if (auto* ui = NC_UIManager::Instance()) ui->HideCFCanvas();
    return true;
}

void ItemAbility::ShowCFCanvas() {
    if (!NC_ReferenceManager::Instance()) return;
    if (auto* ui = NC_UIManager::Instance()) ui->ShowCFCanvas();
}

void ItemAbility::UseTarget(wm::GameObject& object, Instruction& step, const std::shared_ptr<const wm::AudioClip>& click) {
    auto* sounds = SoundManager_Main::Instance();
    // The item's own click comes first, then the shared pickup_clip; with neither, nothing is
    // played.
    PlayAtPlayer(click ? click : sounds ? sounds->pickup_clip : nullptr);
    switch (step.instruction_type) {
        case Interaction_Type::INTERACTABLE:
            if (step.hide_collider)
                if (auto* collider = object.GetComponent<wm::Collider>()) collider->SetEnabled(false);
            break;
        case Interaction_Type::PICKABLE:
            object.SetActive(false);
            if (auto* refs = NC_ReferenceManager::Instance()) refs->hand_item = &object;
            SetShown(step.instruction_object_hand, true);
            break;
        case Interaction_Type::HIDE_OBJ:
            object.SetActive(false);
            break;
    }
    // Read before the start event runs: a handler may wire or end the step itself.
    const bool scriptedEnd = step.On_Instruct_End.listenerCount() > 0;
    step.On_Instruct_Start.Invoke();
    // The step is completed here only if its end event had no listeners before the start event
    // ran.
    if (!scriptedEnd)
        if (auto* manager = NC_LevelManager::Instance()) manager->OnInstructionComplete(-2);
}

void ItemAbility::PickUpItem() {
    if (CoverUp()) Invoke("ShowCFCanvas", kCoverBack);
    // Noted before the target test, so handlers of the start event already find this item recorded
    // as the current one.
    NC_LevelManager::current_interacted_object = gameObject();
    NC_LevelManager::current_interacted_object_id = item_id;
    Instruction* step = CurrentStep();
    if (IsTarget(*gameObject(), step)) {
        UseTarget(*gameObject(), *step, click_sound);
    } else {
        // An item that is not the target still reacts: an INTERACTABLE one plays its own click,
        // with no fallback clip, and one of another type is hidden.
        if (interaction_Type == Interaction_Type::INTERACTABLE)
            PlayAtPlayer(click_sound);
        else
            gameObject()->SetActive(false);
        // A step with show_start_event_in_other fires its start event for other items too, but
        // this branch does not complete the step.
        if (step && step->On_Instruct_Start.listenerCount() > 0 && step->show_start_event_in_other)
            step->On_Instruct_Start.Invoke();
    }
    PickItem();
}
